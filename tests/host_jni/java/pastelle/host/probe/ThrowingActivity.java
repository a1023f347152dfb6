package pastelle.host.probe;

import pastelle.host.DesktopActivity;

/** A host activity whose requests arrive (they are recorded) and then fail in different ways. */
public class ThrowingActivity extends DesktopActivity {
    /** An exception whose description fails too. */
    public static final class Unspeakable extends RuntimeException {
        private static final long serialVersionUID = 1L;

        @Override
        public String toString() {
            throw new IllegalStateException("cannot describe myself");
        }
    }

    public ThrowingActivity() {
        super(0);
    }

    @Override
    public void ADShowBanner() {
        super.ADShowBanner();
        throw thrown(new IllegalStateException("no banner today"));
    }

    @Override
    public void ADShowChaPing() {
        super.ADShowChaPing();
        throw thrown(new AssertionError("the interstitial broke"));
    }

    @Override
    public void ADShowKaiPing() {
        super.ADShowKaiPing();
        throw thrown(new Unspeakable());
    }

    @Override
    public void ADShowReward(String award) {
        record("ADShowReward", award);
        throw thrown(new UnsupportedOperationException("no reward for " + award));
    }

    private static <T extends Throwable> T thrown(T t) {
        Probes.track(t); // a reference the bridge forgot would keep it alive
        return t;
    }
}
