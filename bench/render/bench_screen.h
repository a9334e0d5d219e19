// The game's renderer as the window runs it without a graphics card: a hidden window of the
// dummy video driver (no display needed) and SDL's software renderer, the one RunWindow falls
// back to, presenting into the window's surface.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>

#include "platform/fonts.h"
#include "platform/renderer.h"
#include "shell/generico.h"

namespace velmora::bench {

class SoftwareScreen {
 public:
  SoftwareScreen(int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = SDL_CreateWindow("VELMORA", 0, 0, width, height, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!window_) throw std::runtime_error(SDL_GetError());
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) throw std::runtime_error(SDL_GetError());
    fonts_ = std::make_unique<platform::Fonts>();
    if (!fonts_->CheckAll()) throw std::runtime_error(fonts_->error());
    renderer_ = std::make_unique<platform::Renderer>(sdl_, *fonts_);
  }
  ~SoftwareScreen() {
    renderer_.reset();  // its textures belong to the SDL renderer
    fonts_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SoftwareScreen(const SoftwareScreen&) = delete;
  SoftwareScreen& operator=(const SoftwareScreen&) = delete;

  // One frame of the game's screen, as the window draws it.
  void Frame(const Generico& g) {
    renderer_->Draw(g.screen(), g.pictures());
    SDL_RenderPresent(sdl_);
  }
  // The empty frame: clear to black and present.
  void Empty() {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_RenderPresent(sdl_);
  }
  const platform::Renderer& renderer() const { return *renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<platform::Fonts> fonts_;
  std::unique_ptr<platform::Renderer> renderer_;
};

}  // namespace velmora::bench
