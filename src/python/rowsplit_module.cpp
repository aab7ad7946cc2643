// The Python face of the core, rowsplit._core: Python's objects to the core's types and back, and
// the core's failures as Python's exceptions, in raiseFailure alone. The format is the core's
// (src/columns and below); the package in python/rowsplit makes frames of what this gives.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <Python.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/allocation.h"
#include "columns/column_chunk.h"
#include "columns/column_layout.h"
#include "columns/column_names.h"
#include "columns/column_reader.h"
#include "columns/loaded_definition.h"
#include "definitions/header_refusal.h"
#include "definitions/kind_table.h"
#include "definitions/text_area.h"
#include "fieldtext/value_format.h"
#include "messages/exit_codes.h"
#include "platform/byte_source.h"
#include "text/cp932_utf8.h"

#ifdef ROWSPLIT_PYTHON_ALLOCATION_SEAM
// The test build links tests/support/failing_allocation.cpp in place of base/allocation.cpp.
namespace rowsplit::testing {
void failAllocation(size_t n);
bool allocationFailed();
}  // namespace rowsplit::testing
#endif

namespace py = pybind11;

namespace rowsplit {
namespace {

// ---- Failures -------------------------------------------------------------------------------

// What went wrong, for raiseFailure.
enum class Failure { noMemory, readError, refused, invalidState };

// The text of code page 932 bytes as Python's str, undecodable bytes replaced.
py::str cp932Text(std::string_view bytes) {
  std::string utf8(maxUtf8OfCp932(bytes.size()), '\0');
  Cp932Decoding decoded = cp932ToUtf8(bytes, DecodeErrors::replace, utf8.data());
  return py::str(utf8.data(), decoded.written);
}

// The English text of `refusal` of the number `value`, as the checker tells it of a number read.
std::string refusalInEnglish(HeaderRefusal refusal, int value) {
  std::string text(refusalText(refusal));
  auto fill = [&text](std::string_view placeholder, const std::string& by) {
    if (size_t at = text.find(placeholder); at != std::string::npos) {
      text.replace(at, placeholder.size(), by);
    }
  };
  fill("{value}", std::to_string(value));
  return text;
}

// Raises the Python exception of `failure`: the exception a Python source raised while it was
// read, when there is one; otherwise MemoryError, OSError, or rowsplit.DefinitionError with the
// refusal's English text, rowsplit's own Shift-JIS message (as str) and its exit code.
[[noreturn]] void raiseFailure(Failure failure, std::optional<py::error_already_set>& pending,
                               HeaderRefusal refusal = HeaderRefusal::none, int value = 0) {
  if (pending) {
    py::error_already_set error = std::move(*pending);
    pending.reset();
    throw error;
  }
  switch (failure) {
    case Failure::noMemory:
      throw std::bad_alloc();
    case Failure::readError:
      PyErr_SetString(PyExc_OSError, "the file could not be read to its end");
      throw py::error_already_set();
    case Failure::invalidState:
      throw py::value_error("not the state of a rowsplit.Definition");
    case Failure::refused:
      break;
  }
  py::object errorType = py::module_::import("rowsplit._errors").attr("DefinitionError");
  py::object error = errorType(refusalInEnglish(refusal, value), cp932Text(refusalMessage(refusal)),
                               refusalExitCode(refusal));
  PyErr_SetObject(errorType.ptr(), error.ptr());
  throw py::error_already_set();
}

// ---- Sources --------------------------------------------------------------------------------

// A Python binary file object as the core's source: its readinto (or read) called with the GIL
// held, from a loop that runs without it. The exception a call raises is kept for the caller,
// and the core sees a read error.
class PythonFileSource final : public ByteSource {
 public:
  explicit PythonFileSource(py::object file) : file_(std::move(file)) {
    if (py::hasattr(file_, "readinto")) {
      readinto_ = file_.attr("readinto");
    } else {
      read_ = file_.attr("read");
    }
  }
  ~PythonFileSource() override {
    py::gil_scoped_acquire gil;
    readinto_ = py::object();
    read_ = py::object();
    file_ = py::object();
    pending.reset();
  }

  bool open() override { return true; }

  ptrdiff_t read(uint8_t* buffer, size_t size) override {
    py::gil_scoped_acquire gil;
    try {
      if (readinto_) {
        py::memoryview view = py::memoryview::from_memory(buffer, static_cast<ssize_t>(size));
        py::object got = readinto_(view);
        view.attr("release")();
        // A non-blocking file with nothing yet gives None: not something the loop can wait on.
        if (got.is_none()) {
          PyErr_SetString(PyExc_BlockingIOError, "the data file has no bytes ready to read");
          throw py::error_already_set();
        }
        auto count = got.cast<ptrdiff_t>();
        if (count < 0 || static_cast<size_t>(count) > size) {
          throw py::value_error("readinto() returned a count out of range");
        }
        return count;
      }
      py::object got = read_(size);
      char* bytes = nullptr;
      ssize_t count = 0;
      if (PyBytes_AsStringAndSize(got.ptr(), &bytes, &count) != 0) throw py::error_already_set();
      if (static_cast<size_t>(count) > size) {
        throw py::value_error("read() returned more bytes than asked for");
      }
      std::memcpy(buffer, bytes, static_cast<size_t>(count));
      return count;
    } catch (py::error_already_set& error) {
      pending.emplace(std::move(error));
    } catch (const std::exception& error) {
      PyErr_SetString(PyExc_ValueError, error.what());
      pending.emplace();
    }
    return -1;
  }

  // The exception the last failed read raised.
  std::optional<py::error_already_set> pending;

 private:
  py::object file_;
  py::object readinto_;
  py::object read_;
};

// A bytes-like object's memory as the core's source. The buffer stays exported, and so
// unchanged, for as long as the source lives.
class BufferSource final : public ByteSource {
 public:
  explicit BufferSource(const py::object& data) {
    if (PyObject_GetBuffer(data.ptr(), &view_, PyBUF_SIMPLE) != 0) throw py::error_already_set();
  }
  ~BufferSource() override {
    py::gil_scoped_acquire gil;
    PyBuffer_Release(&view_);
  }
  BufferSource(const BufferSource&) = delete;
  BufferSource& operator=(const BufferSource&) = delete;

  bool open() override {
    at_ = 0;
    return true;
  }
  ptrdiff_t read(uint8_t* buffer, size_t size) override {
    size_t count = std::min(size, static_cast<size_t>(view_.len) - at_);
    std::memcpy(buffer, static_cast<const uint8_t*>(view_.buf) + at_, count);
    at_ += count;
    return static_cast<ptrdiff_t>(count);
  }

 private:
  Py_buffer view_{};
  size_t at_ = 0;
};

// ---- The definition -------------------------------------------------------------------------

// One listed field as Python sees it, and as a copy of the definition keeps it.
py::tuple fieldTuple(const Column& column) {
  const FieldDefinition& field = *column.field;
  std::string_view name = textOf(field.name);
  return py::make_tuple(
      field.number, py::str(std::string(fieldNameText(name).text())),
      std::string(kindKeyword(field.kind).empty() ? "none" : kindKeyword(field.kind)),
      std::string(displayName(field.display)), field.width, field.offset, lengthAsListed(field),
      field.bitPosition, py::str(std::string(column.name.text())),
      std::string(columnDtype(column.decoder.kind())), py::bytes(name.data(), name.size()),
      field.length, static_cast<int>(field.kind), static_cast<int>(field.display));
}

class Definition {
 public:
  // The definition read from a Python binary file object.
  static std::unique_ptr<Definition> load(py::object file) {
    auto definition = std::make_unique<Definition>();
    PythonFileSource source(std::move(file));
    LoadedDefinition::Status status;
    {
      py::gil_scoped_release released;
      status = definition->loaded_.load(source);
    }
    definition->finish(status, source.pending);
    return definition;
  }

  // The definition rebuilt from state().
  static std::unique_ptr<Definition> restore(const py::tuple& state) {
    auto definition = std::make_unique<Definition>();
    std::optional<py::error_already_set> none;
    if (state.size() != 6) raiseFailure(Failure::invalidState, none);
    RecordDefinition header;
    header.id = state[0].cast<int16_t>();
    storeText(header.title, std::string(state[1].cast<py::bytes>()));
    header.recordSize = state[2].cast<int16_t>();
    header.reserved = state[3].cast<uint16_t>();
    header.fieldCount = state[4].cast<int16_t>();
    py::tuple fields = state[5].cast<py::tuple>();
    // Held as the core holds them, without a destructor per element.
    OwnedArray<FieldDefinition> storage = allocateArray<FieldDefinition>(fields.size());
    if (!storage && fields.size() != 0) raiseFailure(Failure::noMemory, none);
    std::span<FieldDefinition> listed(storage.get(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
      py::tuple saved = fields[i].cast<py::tuple>();
      if (saved.size() != 8) raiseFailure(Failure::invalidState, none);
      FieldDefinition& field = listed[i];
      field.number = saved[0].cast<int16_t>();
      storeText(field.name, std::string(saved[1].cast<py::bytes>()));
      field.kind = static_cast<FieldKind>(saved[2].cast<uint8_t>());
      field.display = static_cast<Display>(saved[3].cast<uint8_t>());
      field.width = saved[4].cast<uint8_t>();
      field.length = saved[5].cast<uint16_t>();
      field.offset = saved[6].cast<uint16_t>();
      field.bitPosition = saved[7].cast<uint16_t>();
    }
    definition->finish(definition->loaded_.restore(header, listed), none);
    return definition;
  }

  const LoadedDefinition& loaded() const { return loaded_; }
  const ColumnLayout& layout() const { return *layout_; }

  int id() const { return loaded_.definition().id; }
  py::str title() const { return cp932Text(textOf(loaded_.definition().title)); }
  py::bytes titleBytes() const {
    std::string_view title = textOf(loaded_.definition().title);
    return py::bytes(title.data(), title.size());
  }
  int recordSize() const { return loaded_.definition().recordSize; }
  int fieldCount() const { return loaded_.definition().fieldCount; }

  py::list fields() const {
    py::list fields;
    for (const Column& column : *layout_) fields.append(fieldTuple(column));
    return fields;
  }

  // Per listed field, how the listing writes its value in hexadecimal: ("number", digits) for a
  // number in the hex display, at least that many digits; ("cells", bytes) for a CHAR field's
  // bytes, each as "%2X"; ("", 0) for every other field.
  py::list hexForms() const {
    py::list forms;
    for (const Column& column : *layout_) {
      ValueFormat format = valueFormat(*column.field);
      switch (format.conversion) {
        case Conversion::hexadecimal:
          forms.append(py::make_tuple("number", format.width));
          break;
        case Conversion::hexCells:
          forms.append(py::make_tuple("cells", format.width));
          break;
        case Conversion::nothing:
        case Conversion::signedDecimal:
        case Conversion::unsignedDecimal:
        case Conversion::fixedPoint:
        case Conversion::characters:
          forms.append(py::make_tuple("", 0));
          break;
      }
    }
    return forms;
  }

  // The values the definition is rebuilt from: the header line's and each listed field's, as
  // they were read.
  py::tuple state() const {
    const RecordDefinition& header = loaded_.definition();
    py::list fields;
    for (const Column& column : *layout_) {
      const FieldDefinition& f = *column.field;
      std::string_view name = textOf(f.name);
      fields.append(py::make_tuple(f.number, py::bytes(name.data(), name.size()),
                                   static_cast<int>(f.kind), static_cast<int>(f.display), f.width,
                                   f.length, f.offset, f.bitPosition));
    }
    return py::make_tuple(header.id, titleBytes(), header.recordSize, header.reserved,
                          header.fieldCount, py::tuple(fields));
  }

 private:
  void finish(LoadedDefinition::Status status, std::optional<py::error_already_set>& pending) {
    switch (status) {
      case LoadedDefinition::Status::ok:
        break;
      case LoadedDefinition::Status::cannotOpen:
      case LoadedDefinition::Status::readError:
        raiseFailure(Failure::readError, pending);
      case LoadedDefinition::Status::noMemory:
        raiseFailure(Failure::noMemory, pending);
      case LoadedDefinition::Status::invalid:
        raiseFailure(Failure::invalidState, pending);
      case LoadedDefinition::Status::refused: {
        const RecordDefinition& header = loaded_.definition();
        HeaderRefusal refusal = loaded_.refusal();
        raiseFailure(Failure::refused, pending, refusal,
                     refusal == HeaderRefusal::fieldCount ? header.fieldCount : header.recordSize);
      }
    }
    layout_ = ColumnLayout::create(loaded_);
    if (!layout_) raiseFailure(Failure::noMemory, pending);
  }

  LoadedDefinition loaded_;
  std::optional<ColumnLayout> layout_;
};

// ---- Reading --------------------------------------------------------------------------------

DecodeErrors decodeErrorsOf(const std::string& errors) {
  if (errors == "strict") return DecodeErrors::strict;
  if (errors == "surrogateescape") return DecodeErrors::surrogateEscape;
  return DecodeErrors::replace;
}

// The numbers' memory, freed when the last array over it goes.
py::capsule ownerOf(OwnedArray<uint8_t> storage) {
  return py::capsule(storage.release(), [](void* memory) { std::free(memory); });
}

class Reader {
 public:
  // A reader of `data` (a bytes-like object, or a binary file object) by `definition`.
  // `encoding` and `errors` are Python's names; with `coreDecodes` (cp932, and one of the
  // handlers the core knows) the core decodes, otherwise Python's codec.
  Reader(py::object definition, py::object data, std::string encoding, std::string errors,
         bool coreDecodes)
      : definitionObject_(std::move(definition)),
        definition_(definitionObject_.cast<const Definition&>()),
        encoding_(std::move(encoding)),
        errors_(std::move(errors)),
        coreDecodes_(coreDecodes) {
    if (PyObject_CheckBuffer(data.ptr())) {
      source_ = std::make_unique<BufferSource>(data);
    } else {
      auto file = std::make_unique<PythonFileSource>(std::move(data));
      fileSource_ = file.get();
      source_ = std::move(file);
    }
    source_->open();
    TextDecoding decoding;
    decoding.cp932 = coreDecodes_;
    decoding.errors = decodeErrorsOf(errors_);
    std::optional<ColumnReader> reader =
        ColumnReader::create(definition_.layout(), definition_.loaded().recordSize(), decoding);
    if (!reader) raiseFailure(Failure::noMemory, pending());
    reader_.emplace(std::move(*reader));
  }

  // Passes over `count` records, in steps, looking for interruptions between them.
  void skip(uint64_t count) {
    while (count > 0 && !ended_) {
      uint64_t step = std::min<uint64_t>(count, reader_->stepRows());
      bool more;
      {
        py::gil_scoped_release released;
        more = reader_->skip(*source_, step);
      }
      count -= step;
      if (!more) {
        ended_ = true;
        if (fileSource_ != nullptr && fileSource_->pending)
          raiseFailure(Failure::readError, pending());
      }
      if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
  }

  // Up to `capacity` more records: (columns, rows, first record's number, short record or None),
  // the columns in the layout's order, each a numpy array of rows values.
  py::tuple read(size_t capacity) {
    const ColumnLayout& layout = definition_.layout();
    uint64_t first = reader_->recordsRead() + 1;
    capacity = std::max<size_t>(capacity, 1);
    std::optional<ColumnChunk> chunk = ColumnChunk::create(layout, capacity);
    if (!chunk) raiseFailure(Failure::noMemory, pending());
    // One object array per column of bytes or text, filled step by step.
    std::vector<py::object> objects(layout.size());
    for (size_t c = 0; c < layout.size(); ++c) {
      if (layout[c].decoder.source() == ValueSource::bytes) {
        objects[c] = py::array(py::dtype("O"), std::vector<ssize_t>{static_cast<ssize_t>(capacity)},
                               nullptr);
      }
    }
    while (!ended_ && chunk->rows() < chunk->capacity()) {
      ColumnReader::StepEnd end;
      {
        py::gil_scoped_release released;
        end = reader_->readStep(*source_, *chunk, chunk->capacity() - chunk->rows());
      }
      size_t stepStart = chunk->rows() - reader_->stepCount();
      takeObjects(objects, stepStart);
      switch (end) {
        case ColumnReader::StepEnd::records:
          break;
        case ColumnReader::StepEnd::endOfData:
          ended_ = true;
          break;
        case ColumnReader::StepEnd::readError:
          ended_ = true;
          raiseFailure(Failure::readError, pending());
        case ColumnReader::StepEnd::decodeError:
          ended_ = true;
          raiseDecodeError(reader_->failure());
      }
      if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    }
    size_t rows = chunk->rows();
    py::list columns;
    py::capsule owner;
    OwnedArray<uint8_t> storage = chunk->takeStorage();
    uint8_t* base = storage.get();
    if (base != nullptr) owner = ownerOf(std::move(storage));
    for (size_t c = 0; c < layout.size(); ++c) {
      ValueKind kind = layout[c].decoder.kind();
      auto count = static_cast<ssize_t>(rows);
      if (objects[c]) {
        columns.append(objects[c][py::slice(0, count, 1)]);
      } else if (kind == ValueKind::none) {
        py::array_t<double> missing(count);
        std::fill_n(missing.mutable_data(), rows, std::numeric_limits<double>::quiet_NaN());
        columns.append(missing);
      } else {
        auto element = static_cast<ssize_t>(columnElementBytes(kind));
        columns.append(py::array(py::dtype(std::string(columnDtype(kind))),
                                 std::vector<ssize_t>{count}, std::vector<ssize_t>{element},
                                 chunk->numbers(c), owner));
      }
    }
    py::object shortRecord = py::none();
    if (const std::optional<ShortRecord>& s = reader_->shortRecord(); s && s->record >= first) {
      shortRecord = py::make_tuple(s->record, definition_.loaded().recordSize(), s->bytesRead);
    }
    return py::make_tuple(columns, rows, first, shortRecord);
  }

  // Numbers the records from `recordsBefore` + 1, for data that begins inside a file.
  // REQUIRES: nothing read or skipped yet.
  void countFrom(uint64_t recordsBefore) {
    if (reader_->recordsRead() != 0 || ended_) {
      throw py::value_error("count_from() comes before the first read");
    }
    reader_->countFrom(recordsBefore);
  }

  bool ended() const { return ended_; }

 private:
  std::optional<py::error_already_set>& pending() {
    return fileSource_ != nullptr ? fileSource_->pending : noPending_;
  }

  // The step's bytes and texts as Python objects, from row `stepStart` of the chunk on.
  void takeObjects(std::vector<py::object>& objects, size_t stepStart) {
    const ColumnLayout& layout = definition_.layout();
    for (size_t c = 0; c < layout.size(); ++c) {
      if (!objects[c]) continue;
      auto** slots = static_cast<PyObject**>(py::array(objects[c]).mutable_data()) + stepStart;
      bool text = layout[c].decoder.kind() == ValueKind::text;
      for (size_t r = 0; r < reader_->stepCount(); ++r) {
        std::string_view value = reader_->stepValue(c, r);
        PyObject* made;
        if (!text) {
          made = PyBytes_FromStringAndSize(value.data(), static_cast<ssize_t>(value.size()));
        } else if (coreDecodes_) {
          // The core's UTF-8 holds a surrogate only where surrogateescape put it.
          made = PyUnicode_DecodeUTF8(value.data(), static_cast<ssize_t>(value.size()),
                                      "surrogatepass");
        } else {
          made = PyUnicode_Decode(value.data(), static_cast<ssize_t>(value.size()),
                                  encoding_.c_str(), errors_.c_str());
          if (made == nullptr && PyErr_ExceptionMatches(PyExc_UnicodeDecodeError)) {
            placeDecodeError(reader_->recordsRead() - reader_->stepCount() + r + 1, c);
          }
        }
        if (made == nullptr) throw py::error_already_set();
        Py_XDECREF(slots[r]);
        slots[r] = made;
      }
    }
  }

  // Names the record and the field in the UnicodeDecodeError that Python's codec has set.
  void placeDecodeError(uint64_t record, size_t column) {
    py::error_already_set raised;
    py::object error = raised.value();
    std::string reason = py::str(error.attr("reason"));
    py::object replaced = py::reinterpret_steal<py::object>(PyUnicodeDecodeError_Create(
        std::string(py::str(error.attr("encoding"))).c_str(),
        PyBytes_AsString(error.attr("object").ptr()), PyBytes_Size(error.attr("object").ptr()),
        error.attr("start").cast<ssize_t>(), error.attr("end").cast<ssize_t>(),
        (reason + " " + where(record, column)).c_str()));
    if (!replaced) throw py::error_already_set();
    PyErr_SetObject(PyExc_UnicodeDecodeError, replaced.ptr());
  }

  [[noreturn]] void raiseDecodeError(const DecodeFailure& failure) {
    const char* bytes = reinterpret_cast<const char*>(failure.bytes.data());
    // Python's cp932 codec says the same of a byte that begins or is no character.
    std::string reason = failure.errorAt + 1 == failure.size ? "incomplete multibyte sequence"
                                                             : "illegal multibyte sequence";
    PyObject* error = PyUnicodeDecodeError_Create(
        "cp932", bytes, static_cast<ssize_t>(failure.size), static_cast<ssize_t>(failure.errorAt),
        static_cast<ssize_t>(failure.errorAt + 1),
        (reason + " " + where(failure.record, failure.column)).c_str());
    if (error == nullptr) throw py::error_already_set();
    PyErr_SetObject(PyExc_UnicodeDecodeError, error);
    Py_DECREF(error);
    throw py::error_already_set();
  }

  std::string where(uint64_t record, size_t column) const {
    const Column& c = definition_.layout()[column];
    return "in record " + std::to_string(record) + ", field " + std::to_string(c.field->number) +
           " (" + std::string(c.name.text()) + ")";
  }

  py::object definitionObject_;
  const Definition& definition_;
  std::string encoding_;
  std::string errors_;
  bool coreDecodes_;
  std::unique_ptr<ByteSource> source_;
  PythonFileSource* fileSource_ = nullptr;
  std::optional<py::error_already_set> noPending_;
  std::optional<ColumnReader> reader_;
  bool ended_ = false;
};

}  // namespace
}  // namespace rowsplit

PYBIND11_MODULE(ROWSPLIT_PYTHON_MODULE, module) {
  using rowsplit::Definition;
  using rowsplit::Reader;
  module.doc() = "The core of rowsplit's Python module; use the package rowsplit.";
  py::class_<Definition>(module, "Definition")
      .def_static("load", &Definition::load)
      .def_static("restore", &Definition::restore)
      .def_property_readonly("id", &Definition::id)
      .def_property_readonly("title", &Definition::title)
      .def_property_readonly("title_bytes", &Definition::titleBytes)
      .def_property_readonly("record_size", &Definition::recordSize)
      .def_property_readonly("field_count", &Definition::fieldCount)
      .def("fields", &Definition::fields)
      .def("hex_forms", &Definition::hexForms)
      .def("state", &Definition::state);
  py::class_<Reader>(module, "Reader")
      .def(py::init<py::object, py::object, std::string, std::string, bool>())
      .def("count_from", &Reader::countFrom)
      .def("skip", &Reader::skip)
      .def("read", &Reader::read)
      .def_property_readonly("ended", &Reader::ended);
#ifdef ROWSPLIT_PYTHON_ALLOCATION_SEAM
  // The test build's seam: the nth allocation of the core from now on fails.
  module.def("fail_allocation", [](size_t n) { rowsplit::testing::failAllocation(n); });
  module.def("allocation_failed", [] { return rowsplit::testing::allocationFailed(); });
#endif
}
