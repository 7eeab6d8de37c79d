#pragma once
// An image resource of the image-or-video family: one texture.

#include "scene/ofxIaV2_Loader.h"

class ofxIaV2_Image : public ofxIaV2_Loader {
 public:
  ofxIaV2_Image() = default;
  ~ofxIaV2_Image() override;

  void setupImage(ofTexture* texture) override;
  void draw(float x, float y, float w, float h) override;
  float getWidth() override;
  float getHeight() override;
  void release() override;
  void bind() override;
  void unbind() override;
  // Loads the path as a texture into this object.
  bool loadFile(const std::string& path);

  ofTexture* getTexture() const { return texture; }

 private:
  ofTexture* texture = nullptr;  // owned; freed by release()
};
