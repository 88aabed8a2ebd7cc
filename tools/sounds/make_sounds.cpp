// Placeholder generator: writes silent sounds until the real synthesiser lands.
#include <cstdio>
#include <string>
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  for (const char* name : {"AULOS2.WAV", "right.wav", "wrong.wav"}) {
    std::string path = std::string(argv[1]) + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 1;
    std::fclose(f);
  }
  return 0;
}
