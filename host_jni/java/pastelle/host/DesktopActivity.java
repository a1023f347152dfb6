package pastelle.host;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The host activity of the desktop player. There is no advertisement network here: every
 * request is written to the standard error stream (standard output may carry the player's
 * trace) and kept in a list, and a rewarded advertisement counts as watched after a delay,
 * answered from a thread of its own as a phone's advertisement callback would be.
 */
public class DesktopActivity {
    /** The scene object that carries the game's ad component. */
    public static final String AD_OBJECT = "AdEmpty";
    public static final long DEFAULT_REWARD_DELAY_MILLIS = 1000;

    private final long rewardDelayMillis;
    private final List<String> calls = new ArrayList<>();
    private final AtomicInteger answersPending = new AtomicInteger();
    // One answering thread for the process, whichever activity is in front.
    private static final ScheduledExecutorService answers = Executors.newSingleThreadScheduledExecutor(task -> {
        Thread t = new Thread(task, "host-answers");
        t.setDaemon(true); // a pending answer must not keep the program alive
        return t;
    });

    public DesktopActivity(long rewardDelayMillis) {
        this.rewardDelayMillis = rewardDelayMillis;
    }

    /** Creates the player's activity and puts it in front. */
    public static DesktopActivity launch() {
        DesktopActivity activity = new DesktopActivity(DEFAULT_REWARD_DELAY_MILLIS);
        ActivityRegistry.register(activity);
        return activity;
    }

    // --- advertisements ---
    public void ADShowKaiPing() { record("ADShowKaiPing"); }
    public void ADShowBanner() { record("ADShowBanner"); }
    public void ADShowNative() { record("ADShowNative"); }
    public void ADShowNative_IntervalTime() { record("ADShowNative_IntervalTime"); }
    public void ADShowNative_IntervalNumber() { record("ADShowNative_IntervalNumber"); }
    public void ADShowChaPing() { record("ADShowChaPing"); }
    public void ADShowMobileType() { record("ADShowMobileType"); }
    public void MoreExciting() { record("MoreExciting"); }

    public void ADShowReward(String award) {
        record("ADShowReward", award);
        answerLater("ReceiveRewardFromAndroid", "Reward", rewardDelayMillis);
    }

    // --- banner and native advertisement ---
    public void ChangedBannerOrientationToPortrait() { record("ChangedBannerOrientationToPortrait"); }
    public void ChangedBannerOrientationToLandscape() { record("ChangedBannerOrientationToLandscape"); }
    public void DisableShowBanner() { record("DisableShowBanner"); }
    public void EnableShowBanner() { record("EnableShowBanner"); }
    public void DestroyNativeAd() { record("DestroyNativeAd"); }

    // --- leaving, privacy, account ---
    /** On a phone: the leaving advertisement, then the activity closes. Here: recorded only. */
    public void ADShowQuit() { record("ADShowQuit"); }
    public void YinSiZhengCe() { record("YinSiZhengCe"); }
    public void SignOutOnlyAccount() { record("SignOutOnlyAccount"); }

    /** The requests so far, oldest first: "Name()" or "Name(argument)". */
    public synchronized String[] recordedCalls() {
        return calls.toArray(new String[0]);
    }

    /**
     * Sends a message to the ad component after {@code delayMillis}, from the answering
     * thread. Open so that the player's tools and tests can answer as the host would.
     */
    public void answerLater(String operation, String argument, long delayMillis) {
        answersPending.incrementAndGet();
        answers.schedule(() -> {
            try {
                if (!GameMessages.sendMessage(AD_OBJECT, operation, argument))
                    System.err.println("host activity: no game to answer " + operation);
            } finally {
                synchronized (answersPending) {
                    answersPending.decrementAndGet();
                    answersPending.notifyAll();
                }
            }
        }, delayMillis, TimeUnit.MILLISECONDS);
    }

    /** Waits at most {@code timeoutMillis} until every answer scheduled so far was sent; true when they were. */
    public boolean awaitAnswersSent(long timeoutMillis) throws InterruptedException {
        long end = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(timeoutMillis);
        synchronized (answersPending) {
            while (answersPending.get() > 0) {
                long left = TimeUnit.NANOSECONDS.toMillis(end - System.nanoTime());
                if (left <= 0) return false;
                answersPending.wait(left);
            }
        }
        return true;
    }

    protected void record(String method) {
        keep(method + "()");
    }

    protected void record(String method, String argument) {
        keep(method + "(" + argument + ")");
    }

    private synchronized void keep(String call) {
        calls.add(call);
        System.err.println("host activity: " + call);
    }
}
