// The platform adds no scene components: its services are owned by the app and reached
// through the world. The function exists so every engine module registers the same way.
namespace engine {

void RegisterPlatformComponents() {}

}  // namespace engine
