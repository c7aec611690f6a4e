#include "sample/sample_picture.h"
#include "app/show.h"

namespace quillory {

std::unique_ptr<Show> launchAlphabet(const StageSize& stage) {
    return SamplePicture::launch(stage);
}

} // namespace quillory
