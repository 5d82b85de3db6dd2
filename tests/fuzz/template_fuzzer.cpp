// The input is read as a template, as a model and as a file of clips. It may use the real content,
// and itself.

#include "engine/anim/animation.h"
#include "engine/render/mesh_source.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "fuzz_run.h"

void millrace::Fuzz(const std::string& input) {
  Resources::Provide("self.yaml", input);
  LoadTemplate("self");
  LoadMesh("self");
  LoadAnimation("self");
}
