#include "app/command_line.h"
#include "sample/sample_picture.h"

int main(int argc, char** argv) {
    return quillory::runFromCommandLine(argc, argv, quillory::SamplePicture::launch);
}
