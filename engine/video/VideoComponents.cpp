/*
 * Makes VideoPlayer known to the global ComponentRegistry under its name, with the target, output
 * size and looping flag as the fields templates can set.
 */
#include "engine/video/VideoComponents.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoComponents() {
    auto& r = ComponentRegistry::Global();
    r.Add<VideoPlayer>("VideoPlayer")
        .Field("target", &VideoPlayer::target)
        .Field("width", &VideoPlayer::width)
        .Field("height", &VideoPlayer::height)
        .Field("isLooping", &VideoPlayer::isLooping);
}

}  // namespace engine
