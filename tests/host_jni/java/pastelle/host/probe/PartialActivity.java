package pastelle.host.probe;

import java.util.ArrayList;
import java.util.List;

/**
 * A host activity that knows only some requests, and has look-alikes for others that the
 * game must not call: a different parameter list, a static method, another result type.
 */
public class PartialActivity {
    private final List<String> calls = new ArrayList<>();

    public void ADShowNative() { calls.add("ADShowNative()"); }

    /** Takes no award: not the game's request. */
    public void ADShowReward() { calls.add("ADShowReward()"); }

    /** Not the activity's own. */
    public static void ADShowBanner() {}

    /** Answers something: not the game's void request. */
    public int ADShowChaPing() {
        calls.add("ADShowChaPing()");
        return 1;
    }

    public String[] recordedCalls() {
        return calls.toArray(new String[0]);
    }
}
