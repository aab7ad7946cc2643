"""The exceptions and warnings of rowsplit's Python module."""


class DefinitionError(ValueError):
    """A definition whose header line rowsplit refuses to list by.

    str(error) is the refusal in English; `message_ja` is the message rowsplit itself writes
    (Japanese, as str), and `exit_code` the exit code it ends with.
    """

    def __init__(self, message, message_ja, exit_code):
        super().__init__(message)
        self.message_ja = message_ja
        self.exit_code = exit_code

    def __reduce__(self):
        return (type(self), (str(self), self.message_ja, self.exit_code))


class ShortRecordWarning(UserWarning):
    """The data ended inside its last record, which is still in the frame.

    `record` is that record's number, `record_size` the bytes it should have had and
    `bytes_read` those it had. Its bytes past them are as rowsplit lists them: those of the
    record before it, or 0 for a first record.
    """

    def __init__(self, record, record_size, bytes_read):
        super().__init__(
            f"record {record} has {bytes_read} bytes where the record size is {record_size}; "
            "the bytes past them are those of the record before it (0 for a first record)")
        self.record = record
        self.record_size = record_size
        self.bytes_read = bytes_read

    def __reduce__(self):
        return (type(self), (self.record, self.record_size, self.bytes_read))
