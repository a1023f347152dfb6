package pastelle.host;

/**
 * How the host activity answers the game: it names a scene object, one of the operations
 * that object's components open to the host, and one text argument. The message is queued
 * and handled on the game's main thread between two frames, so any thread may send it.
 * Operations the components do not open to the host are never reached.
 */
public final class GameMessages {
    private GameMessages() {}

    /**
     * Queues the message; false when no game is running to receive it. Throws
     * NullPointerException for a null object or operation name and IllegalArgumentException
     * for an empty one; a null argument is sent as the empty text.
     */
    public static native boolean sendMessage(String object, String operation, String argument);
}
