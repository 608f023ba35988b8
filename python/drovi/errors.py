"""The package's exceptions."""


class AnalysisError(RuntimeError):
    """A run that gave no answer.

    `status` is the engine's status (100 + n after input data error n, 200 + n
    after runtime error n), or None when the host refused the input before
    the engine ran or could not run at all; `meaning` says what the status
    means and `message` is the report's (or the host's) message.
    """

    def __init__(self, status, meaning, message, report=None):
        self.status = status
        self.meaning = meaning
        self.message = message
        self.report = report  # the report's path, when the run's files were kept
        head = f"status {status}: {meaning}" if status is not None else meaning
        super().__init__(f"{head}\n{message}" if message else head)

    def __reduce__(self):  # so that errors cross process boundaries intact
        return (AnalysisError, (self.status, self.meaning, self.message, self.report))


class ModelError(ValueError):
    """A path or value the input format does not accept; `messages` are the host's."""

    def __init__(self, messages):
        self.messages = list(messages)
        super().__init__("\n".join(self.messages))

    def __reduce__(self):
        return (ModelError, (self.messages,))
