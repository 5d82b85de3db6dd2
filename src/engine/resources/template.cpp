/*
 * Builds a tree of nodes from a YAML description and keeps it through Resources. Apply works on
 * one node: first the template named by `use`, then the layer, then the description's own entries,
 * so that these override what the template set. Entries under `children` go through ApplyChild,
 * which finds or adds a node and calls Apply again. A mistake throws ContentError, which
 * Resources::Load logs, and the unfinished tree is dropped.
 */
#include "engine/resources/template.h"

#include "engine/resources/fields.h"
#include "engine/resources/repeat.h"
#include "engine/resources/resources.h"

namespace millrace {
namespace {

// Lays YAML descriptions over sleeping nodes.
class TemplateBuilder {
 public:
  void Apply(const Yaml& description, Node& node) {
    // Grows with children and with `use`, so a template that uses itself ends in an error instead
    // of overflowing the stack.
    if (++depth_ > kMaxDepth) description.Fail("nested too deeply: does a template use itself?");
    if (++nodeCount_ > kMaxNodes) description.Fail("the template has too many nodes");

    const Yaml* with = description.Find("with");
    if (const Yaml* use = description.Find("use")) {
      Apply(Resources::ReferencedYaml(*use).WithParameters(with), node);
    } else if (with) {
      with->Fail("'with' needs a 'use'");
    }
    // Comes before the entries, so that children added by them take the new layer from their
    // parent.
    if (const Yaml* layer = description.Find("layer")) SpreadLayer(node, Read<Layer>(*layer));
    for (const auto& [key, value] : description.Entries()) ApplyEntry(key, value, node);
    --depth_;
  }

 private:
  static constexpr int kMaxDepth = 64;
  static constexpr int kMaxNodes = 100'000;

  void ApplyEntry(const std::string& key, const Yaml& value, Node& node) {
    if (key == "use" || key == "with" || key == "layer") return;
    if (key == "pos") return node.SetLocalPosition(Read<Vec3>(value));
    if (key == "rot") return node.SetLocalRotation(Read<Quat>(value));
    if (key == "scale") return node.SetLocalScale(Read<Vec3>(value));
    if (key == "active") return node.SetActive(Read<bool>(value));
    if (key == "tag") return node.SetTag(value.Text());
    if (key != "children") return ApplyComponent(key, value, node);
    for (const auto& [path, child] : value.Entries()) ApplyChild(path, child, node);
  }

  // Down to the children that have not named a layer of their own.
  static void SpreadLayer(Node& node, Layer layer) {
    for (const auto& child : node.OwnedChildren()) {
      // Compares with the node's old layer, so SetLayer has to follow the loop.
      if (child->GetLayer() == node.GetLayer()) SpreadLayer(*child, layer);
    }
    node.SetLayer(layer);
  }

  static void ApplyComponent(const std::string& name, const Yaml& fields, Node& node) {
    const ComponentType* type = FindComponentType(name);
    if (!type) fields.Fail("'" + name + "' is neither a component nor a field of a node");
    const auto& present = node.Components();
    const auto same = std::ranges::find(present, type, [](auto& owned) { return &owned->Type(); });
    // A component already there, say from `use`, is changed in place and keeps the fields not
    // named here.
    Component& component = same == present.end() ? node.Add(*type) : **same;

    // The IsMap test lets short forms such as "Text: Hello" through, on which Find would fail.
    const Yaml* enabled = fields.IsMap() ? fields.Find("enabled") : nullptr;
    if (!enabled) return Read(fields, component);
    component.SetEnabled(Read<bool>(*enabled));
    Read(fields.Without("enabled"), component);
  }

  void ApplyChild(const std::string& path, const Yaml& description, Node& parent) {
    if (description.Find("remove")) {
      const Handle<Node> child = parent.Find(CheckedPath(path, description));
      if (!child) description.Fail("there is no '" + path + "' to remove");
      // `remove: false` goes on as an ordinary override, though the child must still exist.
      if (Read<bool>(description.At("remove"))) return child->Destroy();
      return ApplyChild(path, description.Without("remove"), parent);
    }
    if (!description.Find("repeat")) {
      const Handle<Node> existing = parent.Find(CheckedPath(path, description));
      return Apply(description, existing ? *existing : AddChild(path, description, parent));
    }
    for (const Placement& copy : ExpandRepeat(description)) {
      const Yaml name = description.MakeScalar(path).Substitute(copy.parameters);
      Node& child = AddChild(CheckedPath(name.Text(), description), description, parent);
      Apply(copy.content, child);
      // Apply has set the copy's own transform, and the placement builds on it: placed at (2, 0,
      // 0) with a `pos` of (0, 1, 0), a copy ends at (2, 1, 0) unless it is on a ring.
      child.SetLocalPosition(copy.PositionFor(child.LocalPosition()));
      child.SetLocalRotation(copy.rotation * child.LocalRotation());
      child.SetLocalScale(copy.scale * child.LocalScale());
    }
  }

  static const std::string& CheckedPath(const std::string& path, const Yaml& where) {
    for (const std::string_view step : Split(path, '/')) {
      if (step.empty() || step == "..") where.Fail("'" + path + "' is no name for a child");
    }
    return path;
  }

  // All but the last step of the path must be there already, so that a slip in an override shows.
  static Node& AddChild(const std::string& path, const Yaml& where, Node& top) {
    // No slash gives npos, and npos + 1 is 0, so the whole path is the name. "arm/hand" splits
    // into "arm/" and "hand".
    const std::size_t nameStart = path.rfind('/') + 1;
    const Handle<Node> parent = top.Find(path.substr(0, nameStart));
    if (!parent) where.Fail("there is no '" + path.substr(0, nameStart) + "'");
    Node& child = *Node::Create(path.substr(nameStart), parent);
    // SpreadLayer takes a layer equal to the parent's as one not named, so a new child has to
    // start with it.
    child.SetLayer(parent->GetLayer());
    return child;
  }

  int depth_ = 0;
  int nodeCount_ = 0;
};

}  // namespace

const Node* LoadTemplate(std::string_view path) {
  const auto build = [path](const Yaml& document) {
    auto root = std::make_shared<Node>(std::string(path.substr(path.rfind('/') + 1)));
    // Nothing is passed in at the top, so parameters keep their declared values.
    TemplateBuilder().Apply(document.WithParameters(nullptr), *root);
    return root;
  };
  // The cache in Resources shares ownership, so the raw pointer outlives this temporary.
  return Resources::Load<Node>(path, build).get();
}

bool TemplateExists(std::string_view path) {
  return Resources::Exists(std::string(path) + ".yaml");
}

}  // namespace millrace
