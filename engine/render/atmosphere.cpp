#include "engine/render/atmosphere.h"

#include "engine/render/renderer.h"
#include "engine/scene/define_component.h"

namespace engine {

// Written out because the fields are those of `lighting`.
void Atmosphere::ListFields(FieldList& fields) { lighting.VisitFields(fields); }
std::unique_ptr<Component> Atmosphere::MakeBlank() const { return std::make_unique<Atmosphere>(); }
static const bool kRegistered =
    ComponentTypes::Register(Atmosphere::kTypeName, &ComponentTypes::New<Atmosphere>);

void Atmosphere::OnEnabled() { Renderer::Get().atmospheres_.Add(this); }

}  // namespace engine
