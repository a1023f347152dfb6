package pastelle.host.probe;

import pastelle.host.DesktopActivity;

/** Watches the texts it receives, so a test can tell whether the bridge let go of them. */
public class ArgumentWatchingActivity extends DesktopActivity {
    public ArgumentWatchingActivity() {
        super(0);
    }

    @Override
    public void ADShowReward(String award) {
        record("ADShowReward", award);
        Probes.track(award);
    }
}
