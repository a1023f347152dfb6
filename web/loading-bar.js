// The loading bar, telling how far the page has got: the program's download, the data's,
// and then the first frame's pictures, each its share of the bar. The shares are what
// each takes of a first visit on a slow phone (bench/README.md), so the bar moves on at a
// steady pace; each part is told as the fraction of it done.
const SHARES = { program: 0.5, data: 0.1, pictures: 0.4 };

export class LoadingBar {
  constructor(fill) {
    this.fill = fill;
    this.done = { program: 0, data: 0, pictures: 0 };
  }

  // `part` ('program', 'data' or 'pictures') is `fraction` (0 to 1) done.
  tell(part, fraction) {
    this.done[part] = Math.min(1, Math.max(0, fraction || 0));
    const whole = Object.keys(SHARES).reduce((sum, p) => sum + SHARES[p] * this.done[p], 0);
    this.fill.style.width = (100 * whole).toFixed(1) + '%';
  }
}

// Reads `response`'s body to its end, telling `heard(bytes)` the bytes so far at each
// piece: a copy of a response (`clone()`) counts its download while another reader uses it.
export async function countBytes(response, heard) {
  const reader = response.body.getReader();
  for (let bytes = 0; ;) {
    const { done, value } = await reader.read();
    if (done) return bytes;
    bytes += value.length;
    heard(bytes);
  }
}
