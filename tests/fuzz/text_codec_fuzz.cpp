// The Windows-1252 codec: every byte string decodes and encodes back to itself, and
// whatever UTF-8 the encoder accepts decodes back to that same UTF-8.
#include "base/text_codec.h"
#include "fuzz_check.h"

using namespace verbarium;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);

  const std::string text = base::DecodeWindows1252(bytes);
  FUZZ_CHECK(base::IsValidUtf8(text));
  const std::optional<std::string> again = base::EncodeWindows1252(text);
  FUZZ_CHECK(again.has_value());
  FUZZ_CHECK(*again == bytes);

  base::EncodeFailure failure;
  const std::optional<std::string> encoded = base::EncodeWindows1252(bytes, &failure);
  if (encoded) {
    FUZZ_CHECK(base::IsValidUtf8(bytes));
    FUZZ_CHECK(base::DecodeWindows1252(*encoded) == bytes);
  } else {
    FUZZ_CHECK(failure.offset < bytes.size());
    FUZZ_CHECK(bytes.substr(failure.offset).starts_with(failure.character));
    // Everything before the failure was accepted.
    FUZZ_CHECK(base::EncodeWindows1252(bytes.substr(0, failure.offset)).has_value());
  }
  return 0;
}
