#include "columns/column_reader.h"

#include <algorithm>
#include <cstring>

namespace rowsplit {

namespace {

// A step's bytes and texts, and its records, stay within these, so that the caller turns them
// into objects and looks for interruptions often enough, whatever the definition.
constexpr size_t kStoreBudget = 4 * 1024 * 1024;
constexpr size_t kRecordBudget = 8 * 1024 * 1024;
constexpr size_t kMaxStepRows = 65536;

// Stores `value`'s low `bytes` bytes (1, 2 or 4) at `out`, in the host's order.
inline void storeNumber(uint8_t* out, uint32_t value, size_t bytes) {
  switch (bytes) {
    case 1:
      *out = static_cast<uint8_t>(value);
      return;
    case 2: {
      auto half = static_cast<uint16_t>(value);
      std::memcpy(out, &half, 2);
      return;
    }
    default:
      std::memcpy(out, &value, 4);
      return;
  }
}

}  // namespace

std::optional<ColumnReader> ColumnReader::create(const ColumnLayout& layout, size_t recordSize,
                                                 TextDecoding decoding) {
  std::optional<RecordReader> records = RecordReader::create(recordSize);
  if (!records) return std::nullopt;
  size_t columns = layout.size();
  OwnedArray<Plan> plans = allocateArray<Plan>(columns == 0 ? 1 : columns);
  if (!plans) return std::nullopt;
  size_t slots = 0;
  size_t rowStride = 0;
  for (size_t i = 0; i < columns; ++i) {
    const FieldDecoder& decoder = layout[i].decoder;
    Plan& plan = plans[i];
    plan.source = decoder.source();
    plan.kind = decoder.kind();
    plan.elementBytes = static_cast<uint8_t>(columnElementBytes(plan.kind));
    if (plan.source != ValueSource::bytes) continue;
    plan.slot = static_cast<uint32_t>(slots++);
    plan.slotOffset = static_cast<uint32_t>(rowStride);
    bool decoded = plan.kind == ValueKind::text && decoding.cp932;
    plan.slotBytes =
        static_cast<uint32_t>(decoded ? maxUtf8OfCp932(decoder.length()) : decoder.length());
    rowStride += plan.slotBytes;
  }
  size_t stepRows = std::min(kMaxStepRows, std::max<size_t>(1, kRecordBudget / recordSize));
  if (rowStride != 0) stepRows = std::min(stepRows, std::max<size_t>(1, kStoreBudget / rowStride));
  OwnedArray<char> store;
  OwnedArray<uint16_t> lengths;
  if (slots != 0) {
    lengths = allocateArray<uint16_t>(stepRows * slots);
    if (!lengths) return std::nullopt;
    if (rowStride != 0) {
      store = allocateArray<char>(stepRows * rowStride);
      if (!store) return std::nullopt;
    }
  }
  return ColumnReader(layout, std::move(*records), recordSize, decoding, std::move(plans), slots,
                      rowStride, stepRows, std::move(store), std::move(lengths));
}

bool ColumnReader::skip(ByteSource& data, uint64_t count) {
  RecordBytes record;
  size_t bytesRead = 0;
  for (uint64_t i = 0; i < count; ++i) {
    if (ended_ || !records_.next(data, record, bytesRead)) {
      ended_ = true;
      return false;
    }
    ++recordsRead_;
  }
  return true;
}

void ColumnReader::countFrom(uint64_t recordsBefore) {
  ROWSPLIT_ASSERT(recordsRead_ == 0 && !ended_);
  recordsRead_ = recordsBefore;
}

ColumnReader::StepEnd ColumnReader::readStep(ByteSource& data, ColumnChunk& chunk, size_t rows) {
  ROWSPLIT_ASSERT(chunk.rows() + rows <= chunk.capacity());
  rows = std::min(rows, stepRows_);
  stepCount_ = 0;
  RecordBytes record;
  size_t bytesRead = 0;
  size_t row = chunk.rows();
  while (stepCount_ < rows) {
    if (ended_ || !records_.next(data, record, bytesRead)) {
      ended_ = true;
      break;
    }
    uint64_t number = recordsRead_ + 1;
    if (!takeRecord(record, chunk, row, stepCount_)) {
      failure_.record = number;
      chunk.setRows(row);
      return StepEnd::decodeError;
    }
    recordsRead_ = number;
    if (bytesRead != recordSize_) shortRecord_ = ShortRecord{number, bytesRead};
    ++row;
    ++stepCount_;
  }
  chunk.setRows(row);
  if (!ended_) return StepEnd::records;
  return records_.failed() ? StepEnd::readError : StepEnd::endOfData;
}

std::string_view ColumnReader::stepValue(size_t column, size_t row) const {
  ROWSPLIT_ASSERT(column < layout_->size() && row < stepCount_);
  const Plan& plan = plans_[column];
  ROWSPLIT_ASSERT(plan.source == ValueSource::bytes);
  return std::string_view(store_.get() + row * rowStride_ + plan.slotOffset,
                          lengths_[row * slots_ + plan.slot]);
}

bool ColumnReader::takeRecord(RecordBytes record, ColumnChunk& chunk, size_t row, size_t stepRow) {
  const ColumnLayout& layout = *layout_;
  for (size_t c = 0; c < layout.size(); ++c) {
    const Plan& plan = plans_[c];
    const FieldDecoder& decoder = layout[c].decoder;
    uint32_t value = 0;
    switch (plan.source) {
      case ValueSource::none:
        continue;
      case ValueSource::byte:
        value = decoder.number<ValueSource::byte>(record);
        break;
      case ValueSource::word16:
        value = decoder.number<ValueSource::word16>(record);
        break;
      case ValueSource::signedWord16:
        value = decoder.number<ValueSource::signedWord16>(record);
        break;
      case ValueSource::word32:
        value = decoder.number<ValueSource::word32>(record);
        break;
      case ValueSource::bits:
        value = decoder.number<ValueSource::bits>(record);
        break;
      case ValueSource::bytes: {
        char* out = store_.get() + stepRow * rowStride_ + plan.slotOffset;
        uint16_t& length = lengths_[stepRow * slots_ + plan.slot];
        RecordBytes within = decoder.bytes(record);
        if (plan.kind == ValueKind::bytes) {
          // Every byte the field shows; those beyond the record read as 0.
          std::memcpy(out, within.data(), within.size());
          std::memset(out + within.size(), 0, decoder.length() - within.size());
          length = static_cast<uint16_t>(decoder.length());
          continue;
        }
        FieldValue text;
        text.bytes = within;
        RecordBytes characters = text.characters();
        std::string_view bytes(reinterpret_cast<const char*>(characters.data()), characters.size());
        if (!decoding_.cp932) {
          std::memcpy(out, bytes.data(), bytes.size());
          length = static_cast<uint16_t>(bytes.size());
          continue;
        }
        Cp932Decoding decoded = cp932ToUtf8(bytes, decoding_.errors, out);
        length = static_cast<uint16_t>(decoded.written);
        if (decoded.stopped) {
          failure_.column = c;
          failure_.errorAt = decoded.errorAt;
          failure_.size = bytes.size();
          std::copy(bytes.begin(), bytes.end(), failure_.bytes.begin());
          return false;
        }
        continue;
      }
    }
    storeNumber(chunk.numbers(c) + row * plan.elementBytes, value, plan.elementBytes);
  }
  return true;
}

}  // namespace rowsplit
