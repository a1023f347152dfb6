#pragma once
// A small notice drawn over the frame (the simulated host's advertisements and privacy
// policy): a rounded cream box with a plum rim and a short text, in the lower part of
// the screen.
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng::sdl {

class TextTextures;

class NoticeBox {
public:
    explicit NoticeBox(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~NoticeBox();
    NoticeBox(const NoticeBox&) = delete;
    NoticeBox& operator=(const NoticeBox&) = delete;

    void Draw(const std::string& text, int screenWidth, int screenHeight, TextTextures& texts);

private:
    SDL_Texture* Box(int width, int height);

    SDL_Renderer* m_renderer;
    SDL_Texture* m_box = nullptr;
    int m_boxWidth = 0, m_boxHeight = 0;
};

}  // namespace eng::sdl
