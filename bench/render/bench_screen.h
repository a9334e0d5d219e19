// The game's renderer as the window runs it, for the renderer's figures. By default without a
// display: a hidden window of SDL's dummy video driver and SDL's software renderer, the one
// RunWindow falls back to. With VELMORA_BENCH_WINDOW=1: SDL's own video driver (X11 under
// Xvfb, say) and the renderer RunWindow asks for first, an accelerated one (OpenGL where there
// is one, Mesa's llvmpipe under Xvfb), falling back to software. renderer_name() says which.
#pragma once

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "driver/presentation.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "shell/generico.h"

namespace velmora::bench {

inline bool WindowMode() {
  const char* v = std::getenv("VELMORA_BENCH_WINDOW");
  return v && std::string(v) == "1";
}

class BenchScreen {
 public:
  BenchScreen(int width, int height) {
    const bool window = WindowMode();
    if (!window) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    window_ = SDL_CreateWindow("VELMORA", 0, 0, width, height,
                               SDL_WINDOW_BORDERLESS | (window ? 0 : SDL_WINDOW_HIDDEN));
    if (!window_) throw std::runtime_error(SDL_GetError());
    if (window) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) throw std::runtime_error(SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl_, &info);
    name_ = std::string(SDL_GetCurrentVideoDriver()) + "/" + (info.name ? info.name : "?");
    fonts_ = std::make_unique<platform::Fonts>();
    if (!fonts_->CheckAll()) throw std::runtime_error(fonts_->error());
    renderer_ = std::make_unique<platform::Renderer>(sdl_, *fonts_);
  }
  ~BenchScreen() {
    renderer_.reset();  // its textures belong to the SDL renderer
    fonts_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  BenchScreen(const BenchScreen&) = delete;
  BenchScreen& operator=(const BenchScreen&) = delete;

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
  void set_placement(const driver::Placement& p) { renderer_->set_placement(p); }
  const std::string& renderer_name() const { return name_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::string name_;
  std::unique_ptr<platform::Fonts> fonts_;
  std::unique_ptr<platform::Renderer> renderer_;
};

}  // namespace velmora::bench
