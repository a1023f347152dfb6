package pastelle.host.probe;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

import pastelle.host.GameMessages;

/** What the tests ask of the Java side that no host activity does. */
public final class Probes {
    private static final List<WeakReference<Object>> tracked = new ArrayList<>();

    private Probes() {}

    /**
     * Sends a message from a thread of its own, as an advertisement callback would, and waits
     * for it: "true" or "false" as sendMessage answered, or the class of what it threw.
     */
    public static String sendFromThread(String object, String operation, String argument) throws InterruptedException {
        String[] outcome = {"no answer"};
        Thread sender = new Thread(() -> {
            try {
                outcome[0] = String.valueOf(GameMessages.sendMessage(object, operation, argument));
            } catch (RuntimeException e) {
                outcome[0] = e.getClass().getName();
            }
        }, "probe-sender");
        sender.start();
        sender.join(10_000);
        return outcome[0];
    }

    /** Watches whether {@code o} is still reachable from anywhere. */
    public static synchronized void track(Object o) {
        tracked.add(new WeakReference<>(o));
    }

    /** True when every watched object has been collected, after a few collections at most. */
    public static synchronized boolean allCollected() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            System.gc();
            if (tracked.stream().allMatch(r -> r.get() == null)) {
                tracked.clear();
                return true;
            }
        }
        return false;
    }

    /** The code points of {@code s} as Java sees them, in hexadecimal: "6C34 1F381". */
    public static String codePoints(String s) {
        StringBuilder out = new StringBuilder();
        s.codePoints().forEach(cp -> out.append(out.length() == 0 ? "" : " ").append(Integer.toHexString(cp).toUpperCase()));
        return out.toString();
    }

    /** A text made in Java with a character outside the basic plane and a zero character. */
    public static String sample() {
        return "观看 \uD83C\uDF81 \u0000 end";
    }
}
