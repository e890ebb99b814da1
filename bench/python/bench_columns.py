"""The columns of nongli's Python package against the plain C++ loop over the same days, and the
same column on a Dask cluster of 1 and 2 workers. Run by make bench:
    PYTHONPATH=build/python /usr/bin/python3 bench/python/bench_columns.py [--no-dask]
Goals: lunar_dates of 10 million days at >= 20 M dates/s per core and >= 0.8 of the C++ loop;
peak memory no more than the output arrays plus 32 MB."""
import os
import sys
import time

import numpy as np

import nongli

ROWS = 10_000_000


def peak_rss_reset():
    """Starts a new peak of the resident set (Linux), and gives the resident set now, in bytes."""
    try:
        with open("/proc/self/clear_refs", "w") as f:
            f.write("5")
    except OSError:
        pass
    return status_bytes("VmRSS")


def status_bytes(key):
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith(key + ":"):
                return int(line.split()[1]) * 1024
    return 0


def best_of(runs, call):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times)


def columns():
    rng = np.random.default_rng(32)
    start = np.datetime64("1900-01-01").astype(np.int64)
    span = np.datetime64("2100-01-01").astype(np.int64) - start
    inputs = {
        "daily series 1900..2100": ((np.arange(ROWS, dtype=np.int64) % span) + start).astype("datetime64[D]"),
        "random days 1900..2100": rng.integers(start, start + span, ROWS).astype("datetime64[D]"),
    }
    print(f"lunar_dates of {ROWS / 1e6:.0f} M days (best of 3; dates/s; C++ loop: LunarCalendar::DateOf, one thread)")
    for name, dates in inputs.items():
        nongli.lunar_dates(dates)  # the years computed and kept, as for the C++ loop
        base = peak_rss_reset()
        out = nongli.lunar_dates(dates)
        extra = status_bytes("VmHWM") - base - out.nbytes
        del out
        one = best_of(3, lambda: nongli.lunar_dates(dates))
        two = best_of(3, lambda: nongli.lunar_dates(dates, threads=2))
        cxx = min(nongli.cxx_loop_seconds(dates) for _ in range(3))
        print(f"  {name}: {ROWS / one / 1e6:6.1f} M/s (threads=2: {ROWS / two / 1e6:6.1f} M/s), "
              f"C++ loop {ROWS / cxx / 1e6:6.1f} M/s, ratio {cxx / one:4.2f}; "
              f"peak beyond the output ({ROWS * 8 / 2**20:.0f} MB): {extra / 2**20:.1f} MB")
    dates = inputs["daily series 1900..2100"]
    for name, call in (("is_workday cn", lambda: nongli.is_workday(dates)),
                       ("solar_term_on", lambda: nongli.solar_term_on(dates)),
                       ("days_to_spring_festival", lambda: nongli.days_to_spring_festival(dates))):
        print(f"  {name} (daily series): {ROWS / best_of(1, call) / 1e6:6.1f} M/s")


def on_dask():
    import dask
    import dask.dataframe as dd
    import distributed
    import pandas as pd
    import nongli.dask

    partitions, rows = 8, 20_000_000

    def partition(i, run):
        n = rows // partitions
        start = np.datetime64("1900-01-01").astype(np.int64)
        counts = (np.arange(i * n, (i + 1) * n, dtype=np.int64) * 7) % 73414 + start
        return pd.DataFrame({"date": counts.astype("datetime64[D]")})

    def total(run):
        """A graph of its own for each run (the scheduler would hand back the keys of the last);
        only a sum travels back, so that the workers' own work is measured."""
        ddf = dd.from_delayed([dask.delayed(partition)(i, run) for i in range(partitions)],
                              meta=partition(0, run).iloc[:0], verify_meta=False)
        return nongli.dask.with_calendar(ddf)[["lunar_year", "lunar_day", "workday"]].sum()

    seconds = {}
    runs = iter(range(100))
    for workers in (1, 2):
        with distributed.LocalCluster(n_workers=workers, processes=True, threads_per_worker=1,
                                      dashboard_address=None) as cluster, distributed.Client(cluster):
            total(next(runs)).compute()  # workers started, calendars computed
            seconds[workers] = best_of(2, lambda: total(next(runs)).compute())
    print(f"Dask with_calendar, {rows / 1e6:.0f} M rows in {partitions} partitions (all columns):")
    for workers, s in seconds.items():
        print(f"  {workers} worker(s): {s:5.2f} s, {rows / s / workers / 1e6:5.1f} M rows/s per worker")
    print(f"  scaling efficiency 1 -> 2 workers: {seconds[1] / (2 * seconds[2]):.2f} (on {os.cpu_count()} CPUs)")


if __name__ == "__main__":
    columns()
    if "--no-dask" not in sys.argv:
        on_dask()
