"""rowsplit.dask.read on a scheduler and two workers started as processes of their own, as they
run on separate hosts (`dask scheduler`, `dask worker`), reached through the scheduler file:
over plain TCP, and over TLS with certificates, which a client without one cannot pass. The
workers import rowsplit from PYTHONPATH, as a cluster's hosts import it from their install.
Every process is started on the loopback address alone, every wait is bounded, and every
process started is stopped, when a test fails too."""

import contextlib
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import time

import pytest
from distributed import Client

import rowsplit.dask
from dask_cases import assert_same_frame, cases, expected_frame, quietly, write_files

# Every wait on the cluster ends within this many seconds.
WAIT = 60
LOOPBACK = "127.0.0.1"


def dask_command():
    """The `dask` command of the interpreter the tests run with."""
    beside = shutil.which("dask", path=os.path.dirname(sys.executable))
    return [beside] if beside else [sys.executable, "-m", "dask"]


class Processes:
    """The processes a test started, each in a session of its own, so that stopping one stops
    what it started in turn (a worker's nanny and its worker)."""

    def __init__(self, directory):
        self._directory = directory
        self._started = []

    def start(self, name, arguments):
        log = open(self._directory / f"{name}.log", "wb")
        process = subprocess.Popen(dask_command() + arguments, stdin=subprocess.DEVNULL,
                                   stdout=log, stderr=subprocess.STDOUT,
                                   cwd=self._directory, start_new_session=True)
        log.close()
        self._started.append((name, process))
        return process

    def logs(self):
        return "\n".join(f"--- {name}\n" + (self._directory / f"{name}.log").read_text(
            errors="replace")[-3000:] for name, _ in self._started)

    def stop(self):
        # Workers first, then the scheduler: each asked to end, then made to.
        for name, process in reversed(self._started):
            with contextlib.suppress(ProcessLookupError):
                os.killpg(process.pid, signal.SIGTERM)
        for name, process in reversed(self._started):
            try:
                process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGKILL)
                process.wait(timeout=20)
            # What the process left of its own group, such as a worker its nanny started.
            with contextlib.suppress(ProcessLookupError, PermissionError):
                os.killpg(process.pid, signal.SIGKILL)


def wait_for_file(path, scheduler, processes):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        if path.exists():
            with contextlib.suppress(ValueError):
                if json.loads(path.read_text()).get("address"):
                    return
        if scheduler.poll() is not None:
            pytest.fail(f"the scheduler ended with {scheduler.returncode}\n{processes.logs()}")
        time.sleep(0.1)
    pytest.fail(f"no scheduler file after {WAIT} s\n{processes.logs()}")


@contextlib.contextmanager
def cluster(directory, tls=None):
    """A scheduler and two workers of one thread each, and a client of them. `tls`: the paths
    of a CA file, a certificate and its key, which every process and the client use."""
    scheduler_file = directory / "scheduler.json"
    security_options = []
    security = None
    if tls is not None:
        ca, certificate, key = (str(path) for path in tls)
        security_options = ["--tls-ca-file", ca, "--tls-cert", certificate, "--tls-key", key]
        from distributed import Security
        security = Security(tls_ca_file=ca, tls_client_cert=certificate, tls_client_key=key,
                            require_encryption=True)
    processes = Processes(directory)
    try:
        # The scheduler closes itself when it has been idle that long, and the workers when
        # their scheduler has gone: nothing outlives a test run that was killed.
        scheduler = processes.start("scheduler", [
            "scheduler", "--host", LOOPBACK, "--port", "0", "--no-dashboard",
            "--dashboard-address", f"{LOOPBACK}:0", "--scheduler-file", str(scheduler_file),
            "--idle-timeout", "300s", *(["--protocol", "tls"] if tls else []),
            *security_options])
        wait_for_file(scheduler_file, scheduler, processes)
        for number in (1, 2):
            processes.start(f"worker{number}", [
                "worker", "--scheduler-file", str(scheduler_file), "--no-dashboard",
                "--nthreads", "1", "--host", LOOPBACK, "--dashboard-address", f"{LOOPBACK}:0",
                "--local-directory", str(directory / f"worker{number}"),
                "--death-timeout", "60s", *security_options])
        client = Client(scheduler_file=str(scheduler_file), timeout=WAIT,
                        set_as_default=False, security=security)
        try:
            try:
                client.wait_for_workers(2, timeout=WAIT)
            except Exception:
                pytest.fail(f"the workers did not come\n{processes.logs()}")
            yield client, scheduler_file
        finally:
            client.close(timeout=WAIT)
    finally:
        processes.stop()


@pytest.fixture(scope="module")
def files(tmp_path_factory):
    return write_files(tmp_path_factory.mktemp("data"))


@pytest.fixture(scope="module")
def tcp_cluster(tmp_path_factory):
    with cluster(tmp_path_factory.mktemp("tcp")) as (client, _):
        yield client


CASES, CASE_IDS = cases()


@pytest.mark.parametrize("name,blocksize", CASES, ids=CASE_IDS)
def test_separate_processes_give_rowsplit_reads_frame(files, tcp_cluster, name, blocksize):
    definition, paths = files
    ddf = quietly(rowsplit.dask.read, paths[name], definition, blocksize=blocksize)
    got = tcp_cluster.compute(ddf).result(timeout=WAIT)
    assert_same_frame(got, expected_frame(paths[name], definition))


def test_the_workers_are_processes_of_their_own_on_the_loopback_address(tcp_cluster):
    workers = tcp_cluster.scheduler_info()["workers"]
    assert len(workers) == 2
    assert all(address.startswith(f"tcp://{LOOPBACK}:") for address in workers)
    pids = tcp_cluster.run(os.getpid)
    assert len(set(pids.values())) == 2 and os.getpid() not in pids.values()


def temporary_certificates(directory):
    """A CA file, a certificate and its key, made for this run."""
    pytest.importorskip("cryptography", reason="TLS certificates need python3-cryptography")
    from distributed import Security
    made = Security.temporary()
    paths = []
    for name, text in (("ca.pem", made.tls_ca_file), ("cert.pem", made.tls_worker_cert),
                       ("key.pem", made.tls_worker_key)):
        path = directory / name
        path.write_text(text)
        path.chmod(0o600)
        paths.append(path)
    return paths


def test_over_tls_the_frame_is_the_same_and_a_client_without_a_certificate_is_refused(
        files, tmp_path):
    definition, paths = files
    ca, certificate, key = temporary_certificates(tmp_path)
    with cluster(tmp_path, tls=(ca, certificate, key)) as (client, scheduler_file):
        address = json.loads(pathlib.Path(scheduler_file).read_text())["address"]
        assert address.startswith(f"tls://{LOOPBACK}:")
        for name, blocksize in (("short", 160), ("whole", 1), ("empty", None)):
            ddf = quietly(rowsplit.dask.read, paths[name], definition, blocksize=blocksize)
            assert_same_frame(client.compute(ddf).result(timeout=WAIT),
                              expected_frame(paths[name], definition))
        # A client that trusts the cluster's CA but shows a certificate of another CA: the
        # scheduler refuses it.
        other = tmp_path / "other"
        other.mkdir()
        _, other_certificate, other_key = temporary_certificates(other)
        from distributed import Security
        stranger = Security(tls_ca_file=str(ca), tls_client_cert=str(other_certificate),
                            tls_client_key=str(other_key),
                            require_encryption=True)
        with pytest.raises(OSError):
            Client(address, timeout=5, set_as_default=False, security=stranger)
