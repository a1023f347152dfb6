#pragma once
// Screen and application state: size, orientation, auto-rotation permissions, running
// platform, quit request, data folders. Changes are traced.
#include <string>

namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, LinuxEditor, WindowsEditor };

const char* ToString(ScreenOrientation o);

class ScreenState {
public:
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The size of the drawing surface (the backend and tests set it).
    void SetSize(int width, int height);

    ScreenOrientation Orientation() const { return m_orientation; }
    // Like a device turning: a landscape orientation makes the screen wider than high,
    // a portrait one higher than wide.
    void SetOrientation(ScreenOrientation o);

    bool AutorotateToPortrait() const { return m_rotPortrait; }
    bool AutorotateToPortraitUpsideDown() const { return m_rotPortraitUpsideDown; }
    bool AutorotateToLandscapeLeft() const { return m_rotLandscapeLeft; }
    bool AutorotateToLandscapeRight() const { return m_rotLandscapeRight; }
    void SetAutorotateToPortrait(bool on);
    void SetAutorotateToPortraitUpsideDown(bool on);
    void SetAutorotateToLandscapeLeft(bool on);
    void SetAutorotateToLandscapeRight(bool on);

    // Bumped on every change of size; renderers and layouts compare it.
    unsigned Revision() const { return m_revision; }

private:
    void TraceOrientation() const;
    int m_width = 1080, m_height = 1920;
    ScreenOrientation m_orientation = ScreenOrientation::Portrait;
    bool m_rotPortrait = true, m_rotPortraitUpsideDown = true, m_rotLandscapeLeft = true, m_rotLandscapeRight = true;
    unsigned m_revision = 0;
};

class ApplicationState {
public:
    RuntimePlatform Platform() const { return m_platform; }
    void SetPlatform(RuntimePlatform p) { m_platform = p; }
    void Quit();
    bool QuitRequested() const { return m_quit; }
    const std::string& PersistentDataPath() const { return m_dataPath; }
    const std::string& StreamingAssetsPath() const { return m_streamingPath; }
    void SetPaths(std::string dataPath, std::string streamingPath) {
        m_dataPath = std::move(dataPath);
        m_streamingPath = std::move(streamingPath);
    }

private:
    RuntimePlatform m_platform = RuntimePlatform::LinuxPlayer;
    bool m_quit = false;
    std::string m_dataPath, m_streamingPath;
};

// Static faces of the current engine's screen and application.
struct Screen {
    static int Width();
    static int Height();
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation o);
    static ScreenState& State();
};

struct Application {
    static RuntimePlatform Platform();
    static void Quit();
    static const std::string& PersistentDataPath();
    static const std::string& StreamingAssetsPath();
};

// Engine layers by name: "Default" is 0, "UI" is 5.
struct Layers {
    static int NameToLayer(std::string_view name);  // -1 when unknown
    static const char* LayerToName(int layer);
    // Bit mask of the named layers; unknown names add nothing.
    static unsigned Mask(std::initializer_list<std::string_view> names);
};

}  // namespace eng
