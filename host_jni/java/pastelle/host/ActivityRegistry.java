package pastelle.host;

import java.util.concurrent.atomic.AtomicReference;

/**
 * The host activity the game calls: the one in front. The game looks it up on every call
 * and keeps no reference of its own, so an activity that goes away is never called again.
 * On a phone the activity registers itself when it is created; on the desktop the player
 * registers a {@link DesktopActivity}.
 */
public final class ActivityRegistry {
    private static final AtomicReference<Object> current = new AtomicReference<>();

    private ActivityRegistry() {}

    /** The activity in front, or null when there is none. */
    public static Object current() {
        return current.get();
    }

    public static void register(Object activity) {
        current.set(activity);
    }

    /**
     * Forgets {@code activity} only while it is still the one in front: an activity that
     * goes away after its successor registered must not take the successor with it.
     */
    public static void unregister(Object activity) {
        current.compareAndSet(activity, null);
    }
}
