/*
 * Draws a screen into memory with SDL's software renderer and copies the pixels out for a PNG.
 * Create builds the chain of surface, SDL renderer, fonts and Renderer, each later part relying on
 * earlier ones, and the destructor takes it down in reverse. WriteScreenshot finds or makes an
 * Offscreen of the right size, then WriteScreenPng sets the placement, renders and writes the
 * file.
 */
#include <cstring>

#include "platform/platform.h"
#include "screen/png.h"

namespace velmora::platform {

std::unique_ptr<Offscreen> Offscreen::Create(int width, int height, std::string* error) {
  std::unique_ptr<Offscreen> o(new Offscreen());
  o->width_ = width;
  o->height_ = height;
  o->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // An early return destroys `o`, and its destructor frees whatever was made so far, so the
  // failure paths need no cleanup of their own.
  if (!o->surface_) {
    *error = std::string("cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
             " surface: " + SDL_GetError();
    return nullptr;
  }
  o->sdl_renderer_ = SDL_CreateSoftwareRenderer(o->surface_);
  if (!o->sdl_renderer_) {
    *error = std::string("cannot start the software renderer: ") + SDL_GetError();
    return nullptr;
  }
  o->fonts_ = std::make_unique<Fonts>();
  o->renderer_ = std::make_unique<Renderer>(o->sdl_renderer_, *o->fonts_, o->surface_->format->format);
  return o;
}

Offscreen::~Offscreen() {
  renderer_.reset();  // its textures belong to the SDL renderer
  fonts_.reset();
  // The renderer draws into surface_, so it has to go before the surface does.
  if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool Offscreen::Render(const Screen& screen, const PictureLists& lists, std::vector<uint8_t>* rgba,
                       std::string* error) {
  // Checked before drawing, so a missing font gives an error and not a picture without its text.
  if (!fonts_->CheckAll()) {
    *error = fonts_->error();
    return false;
  }
  renderer_->Draw(screen, lists);
  // SDL may queue drawing commands; presenting carries them out, so the surface holds the finished
  // picture before it is read.
  SDL_RenderPresent(sdl_renderer_);
  rgba->resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  SDL_LockSurface(surface_);
  // Copied row by row because surface rows lie `pitch` bytes apart, which can be more than the
  // width * 4 bytes of a row in *rgba.
  for (int y = 0; y < height_; ++y)
    std::memcpy(rgba->data() + static_cast<size_t>(y) * width_ * 4,
                static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch,
                static_cast<size_t>(width_) * 4);
  SDL_UnlockSurface(surface_);
  for (size_t i = 3; i < rgba->size(); i += 4) (*rgba)[i] = 255;  // the screen is opaque
  return true;
}

bool WriteScreenPng(Offscreen& offscreen, const Generico& game, const driver::Placement& placement,
                    const std::string& path, std::string* error) {
  offscreen.set_placement(placement);
  std::vector<uint8_t> rgba;
  if (!offscreen.Render(game.screen(), game.pictures(), &rgba, error)) return false;
  return WritePng(path, offscreen.width(), offscreen.height(), rgba, error);
}

bool WriteScreenshot(const Generico& game, const driver::ScreenLayout& layout, const std::string& path,
                     std::string* error) {
  static std::unique_ptr<Offscreen> offscreen;
  const int w = layout.physical_width, h = layout.physical_height;
  if (!offscreen || offscreen->width() != w || offscreen->height() != h) {
    // The old surface is freed before the new one is made. If Create fails, the pointer stays null
    // and the next call tries again.
    offscreen.reset();
    offscreen = Offscreen::Create(w, h, error);
    if (!offscreen) return false;
  }
  const driver::Placement placement =
      driver::PlaceOn(game.host().screen_width, game.host().screen_height, w, h, layout.scale);
  return WriteScreenPng(*offscreen, game, placement, path, error);
}

}  // namespace velmora::platform
