#pragma once

#include <vector>

#include "engine/render/custom/raw_mesh.h"
#include "engine/render/custom/shader_material.h"
#include "engine/scene/camera.h"

namespace millrace {

// The one element of the argument buffer of an instanced draw.
struct DrawArguments {
  std::uint32_t indexCount = 0;
  std::uint32_t instanceCount = 0;
  std::uint32_t firstIndex = 0;
  // OpenGL ES 3.0 has neither, so both stay 0.
  std::uint32_t baseVertex = 0;
  std::uint32_t firstInstance = 0;
};

// Drawing that needs no node, and lasts for the frame in which it was asked for.
class Immediate {
 public:
  struct InstancedDraw {
    std::shared_ptr<const RawMesh> mesh;
    ShaderMaterial material;  // As it was at the call.
    Bounds bounds;            // Of all copies, in the world; they are culled as one.
    std::shared_ptr<const DataBuffer> arguments;
    Handle<Camera> camera;  // No other shows it.
  };
  struct LineEnd {
    Vec3 position;
    Color color;
  };

  // Many copies in one draw, which cast and receive shadows.
  static void DrawInstanced(InstancedDraw draw);
  // Thin and unlit, over the whole world.
  static void Line(Vec3 from, Vec3 to, Color color);
  static void WireSphere(Vec3 center, float radius, Color color);

  static const std::vector<InstancedDraw>& InstancedDraws();
  // Two for each line.
  static const std::vector<LineEnd>& LineEnds();
  static void Clear();

 private:
  std::vector<InstancedDraw> draws_;
  std::vector<LineEnd> lineEnds_;
};

}  // namespace millrace
