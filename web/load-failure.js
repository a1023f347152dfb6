// What the page says when the game cannot load (its program or its files unreachable, or a
// browser without WebAssembly): a friendly face, a short message in the page's language,
// and a button that tries again.

const TEXTS = {
  zh: {
    network: '游戏没有下载完。请检查网络，然后再试一次。',
    browser: '这个浏览器打不开这个游戏。请换一个新一点的浏览器。',
    retry: '再试一次',
  },
  en: {
    network: 'The game did not finish downloading. Check the connection, then try again.',
    browser: 'This browser cannot open the game. Please use a newer browser.',
    retry: 'try again',
  },
};

// The texts for a page language such as "zh", "zh-CN" or "en-GB"; English for any other.
export function loadFailureTexts(language) {
  return TEXTS[String(language || '').toLowerCase().split('-')[0]] || TEXTS.en;
}

// Shows the message for `why` ('network' or 'browser') in place of the loading bar, once.
export function showLoadFailure(doc, why) {
  const view = doc.getElementById('failed');
  if (!view.hidden) return;
  const texts = loadFailureTexts(doc.documentElement.lang);
  view.querySelector('.message').textContent = texts[why] || texts.network;
  view.querySelector('.label').textContent = texts.retry;
  doc.getElementById('loading').hidden = true;
  view.hidden = false;
}
