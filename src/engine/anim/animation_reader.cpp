/*
 * Turns YAML into an Animation and refuses malformed content with an error at the offending place.
 * ReadAnimation and LoadAnimation find the document and fill in its parameters, then ReadStates
 * builds the states one by one. TrackText and StateText hold the fields as written, with defaults
 * in place, before they become curves, cues and conditions. Names of parameters and states end up
 * as indexes into the Animation, so the order of those lists must not change afterwards.
 */
#include "engine/anim/animation.h"
#include "engine/resources/fields.h"
#include "engine/resources/resources.h"

namespace millrace {
namespace {

constexpr float kDefaultFade = 0.12f;

// A name in a track, and the channels that it sets.
struct Property {
  std::string_view name;
  Channel first;
  int count = 1;
};

// The index in this table is also the index in TrackText::curves. Curves are made in this order
// and a later one overwrites an earlier one on the same channel, so 'x' beside 'pos' wins for that
// axis.
constexpr Property kProperties[] = {
    {"pos", Channel::X, 3},      {"x", Channel::X},           {"y", Channel::Y},
    {"z", Channel::Z},           {"rot", Channel::RotX, 3},   {"rotX", Channel::RotX},
    {"rotY", Channel::RotY},     {"rotZ", Channel::RotZ},     {"scale", Channel::ScaleX, 3},
    {"scaleX", Channel::ScaleX}, {"scaleY", Channel::ScaleY}, {"scaleZ", Channel::ScaleZ},
    {"active", Channel::Active}, {"alpha", Channel::Alpha}};

// A track as it is written.
struct TrackText {
  void Describe(Fields& field) {
    for (std::size_t i = 0; i < curves.size(); ++i) field(kProperties[i].name, curves[i]);
    field("ease", ease);
    field("delay", delay);
    field("stagger", stagger);
    field("spread", spread);
    field.Check(delay >= 0 && stagger >= 0 && spread >= 0, "a delay cannot be negative");
  }

  std::array<Yaml, std::size(kProperties)> curves;
  Ease ease = Ease::Linear;
  float delay = 0;
  float stagger = 0;
  float spread = 0;
};

// A state as it is written.
struct StateText {
  void Describe(Fields& field) {
    field("tracks", tracks);
    field("events", events);
    field("length", length);
    field("loop", loop);
    field("speed", speed);
    field("ease", ease);
    field("fade", fade);
    field("when", when);
    field("on", on);
    field("then", then);
    field("finish", finish);
    // Zero is refused as well as negative speeds, so whoever plays a state may divide by its
    // speed.
    field.Check(speed > 0, "a state's speed must be above 0");
    field.Check(length.value_or(0) >= 0 && fade.value_or(0) >= 0, "a time cannot be negative");
    field.Check(when.IsNull() || on.IsNull(), "a state has 'when' or 'on', not both");
  }

  Yaml tracks, events, when, on, then;
  // Optional, so that a written 0 can be told from a field that was left out.
  std::optional<float> length, fade;
  bool loop = false;
  bool finish = false;
  float speed = 1;
  Ease ease = Ease::Linear;
};

// One value counts as a list of one.
std::span<const Yaml> ItemsOrSelf(const Yaml& yaml) {
  // The span points at `yaml` itself or at its items, so it must not outlive the argument.
  return yaml.IsScalar() ? std::span(&yaml, 1) : std::span(yaml.Items());
}

std::vector<Yaml> Words(const std::string& text, const Yaml& where) {
  std::vector<Yaml> words;
  for (const std::string_view word : Split(text, ' ')) {
    // Several spaces in a row give empty pieces, which are dropped.
    if (!word.empty()) words.push_back(where.MakeScalar(std::string(word)));
  }
  return words;
}

float ReadValue(const Yaml& yaml, const Property& property, int axis) {
  if (property.first == Channel::Active) return Read<bool>(yaml) ? 1 : 0;
  // A property of three channels is read as a whole vector for each axis, and one number of it is
  // kept.
  return property.count == 1 ? Read<float>(yaml) : Read<Vec3>(yaml)[axis];
}

AnimationCurve ReadCurve(const Yaml& yaml, const Property& property, int axis, Ease ease) {
  // Relies on the axes standing next to each other in Channel: 'rot' with axis 2 gives RotZ.
  AnimationCurve curve{static_cast<Channel>(static_cast<int>(property.first) + axis)};
  if (!yaml.IsMap()) {
    // A plain value becomes a single key at 0, which At then holds for all time.
    curve.keys.push_back({0, ReadValue(yaml, property, axis)});
    return curve;
  }
  for (const auto& [key, value] : yaml.Entries()) {
    // A key such as '0.5' or '0.5 <ease>' is the time, and perhaps the ease of the way to that key
    // in place of the track's.
    const std::vector<Yaml> words = Words(key, value);
    if (words.empty() || words.size() > 2) value.Fail("expected a time, and perhaps an ease");
    const float time = Read<float>(words[0]);
    // Equal times are let through and make a jump, as At takes the later key. At's binary search
    // needs the order, and it reads the front key without a test, which is why an empty map is
    // refused below.
    if (time < (curve.keys.empty() ? 0 : curve.keys.back().time)) {
      value.Fail("keys must be in order of time, from 0 on");
    }
    curve.keys.push_back(
        {time, ReadValue(value, property, axis), words.size() == 2 ? Read<Ease>(words[1]) : ease});
  }
  if (curve.keys.empty()) yaml.Fail("expected at least one key");
  return curve;
}

AnimationTrack ReadTrack(const std::string& path, const Yaml& yaml, Ease ease) {
  // The state's ease is the default, and the track's own 'ease' replaces it when Read finds one.
  TrackText text{.ease = ease};
  Read(yaml, text);
  AnimationTrack track{path, yaml.Where(), text.delay, text.stagger, text.spread};
  for (std::size_t i = 0; i < text.curves.size(); ++i) {
    if (text.curves[i].IsNull()) continue;
    for (int axis = 0; axis < kProperties[i].count; ++axis) {
      track.curves.push_back(ReadCurve(text.curves[i], kProperties[i], axis, text.ease));
    }
  }
  return track;
}

std::vector<AnimationState::Cue> ReadEvents(const Yaml& yaml, std::optional<float> length) {
  std::vector<AnimationState::Cue> events;
  for (const auto& [key, names] : yaml.Entries()) {
    const float time = Read<float>(names.MakeScalar(key));
    // Without a written length the time is compared with itself, so then only a negative time is
    // refused.
    if (time < 0 || time > length.value_or(time)) names.Fail("the event lies outside the clip");
    for (const Yaml& name : ItemsOrSelf(names)) events.push_back({time, name.Text()});
  }
  // BindClip takes the last cue as the latest. The sort is stable, so cues at the same time keep
  // the order in which they are written.
  std::ranges::stable_sort(events, {}, &AnimationState::Cue::time);
  return events;
}

// Adds the name at its first use. Since names are only appended, indexes given out earlier stay
// valid.
int ParameterFor(const Yaml& name, Animation& animation) {
  if (!animation.FindParameter(name.Text())) animation.parameters.push_back(name.Text());
  return *animation.FindParameter(name.Text());
}

AnimationState::Condition ReadCondition(const Yaml& yaml, Animation& animation) {
  const std::vector<Yaml> words = Words(yaml.Text(), yaml);
  if (words.size() == 1) return {ParameterFor(words[0], animation)};
  if (words.size() == 2 && words[0].Text() == "not") {
    return {ParameterFor(words[1], animation), false};
  }
  if (words.size() == 3 && (words[1].Text() == ">" || words[1].Text() == "<")) {
    // 'speed > 2' is kept as above 2, 'speed < 2' as not above 2, so the latter also holds at
    // exactly 2. A bare name means above 0, and 'not name' at or below 0.
    return {ParameterFor(words[0], animation), words[1].Text() == ">", Read<float>(words[2])};
  }
  yaml.Fail("expected 'name', 'not name', 'name > number' or 'name < number'");
}

AnimationState ReadState(const std::string& name, const Yaml& yaml, Animation& animation) {
  const auto text = Read<StateText>(yaml);
  // A state with 'on' cuts in at once unless it names a fade; others get kDefaultFade. 'then' is
  // not resolved here, as it may name a state that has not been read yet.
  AnimationState state{.name = name,
                       .events = ReadEvents(text.events, text.length),
                       .length = text.length,
                       .loop = text.loop,
                       .speed = text.speed,
                       .fade = text.fade.value_or(text.on.IsNull() ? kDefaultFade : 0),
                       .finish = text.finish};
  for (const auto& [path, track] : text.tracks.Entries()) {
    state.tracks.push_back(ReadTrack(path, track, text.ease));
  }
  for (const Yaml& condition : ItemsOrSelf(text.when)) {
    state.when.push_back(ReadCondition(condition, animation));
  }
  if (!text.on.IsNull()) state.trigger = ParameterFor(text.on, animation);
  return state;
}

int ReadSuccessor(const Yaml& name, const Animation& animation) {
  const std::optional<int> state = animation.FindState(name.Text());
  if (!state) name.Fail("there is no state '" + name.Text() + "'");
  if (!animation.states[*state].when.empty()) name.Fail("'then' cannot lead to a 'when' state");
  return *state;
}

std::shared_ptr<const Animation> ReadStates(const Yaml& yaml) {
  auto animation = std::make_shared<Animation>();
  auto& states = animation->states;
  for (const auto& [name, state] : yaml.Entries()) {
    states.push_back(ReadState(name, state, *animation));
  }
  // A second pass, when all states are known. It has to come before the extra state is added
  // below, while entry i still belongs to state i.
  for (std::size_t i = 0; i < states.size(); ++i) {
    const Yaml* then = yaml.Entries()[i].value.Find("then");
    if (then) states[i].then = ReadSuccessor(*then, *animation);
  }

  const auto hasNoRule = [](const auto& state) { return state.when.empty() && !state.trigger; };
  // There must be a home to play when no rule applies. If every state has a rule, an empty state
  // without tracks is added, which shows the rest pose.
  if (std::ranges::none_of(states, hasNoRule)) states.push_back({.fade = kDefaultFade});
  animation->home = static_cast<int>(std::ranges::find_if(states, hasNoRule) - states.begin());
  return animation;
}

}  // namespace

std::shared_ptr<const Animation> ReadAnimation(const Yaml& yaml) {
  // A scalar is itself the path; in a map the path stands under 'use'. A map without 'use' holds
  // the states directly.
  const Yaml* file = yaml.IsScalar() ? &yaml : yaml.Find("use");
  if (!file) return ReadStates(yaml);
  const Yaml* with = yaml.IsMap() ? yaml.Find("with") : nullptr;
  if (yaml.IsMap() && yaml.Entries().size() > (with ? 2 : 1)) {
    yaml.Fail("only 'with' can stand beside 'use'");
  }
  // 'params' is taken out once the parameters are filled in, or ReadStates would read it as a
  // state.
  return ReadStates(Resources::ReferencedYaml(*file).WithParameters(with).Without("params"));
}

std::shared_ptr<const Animation> LoadAnimation(std::string_view path) {
  return Resources::Load<Animation>(path, [](const Yaml& document) {
    return ReadStates(document.WithParameters(nullptr).Without("params"));
  });
}

}  // namespace millrace
