"""A column of 20 million days computed on a cluster of two worker processes equals the one the
process computes alone."""
import dask
import numpy as np
import pytest

import nongli
import nongli.dask

dd = pytest.importorskip("dask.dataframe")
distributed = pytest.importorskip("distributed")

ROWS = 20_000_000
PARTITIONS = 8


def partition(i):
    """The days of a partition: 1900..2100 in turn, a NaT now and then; made where it is used."""
    import pandas as pd
    rows = ROWS // PARTITIONS
    start = np.datetime64("1900-01-01").astype(np.int64)
    counts = (np.arange(i * rows, (i + 1) * rows, dtype=np.int64) * 7) % 73414 + start
    dates = counts.astype("datetime64[D]")
    dates[::1_000_003] = np.datetime64("NaT")
    return pd.DataFrame({"date": dates}, index=pd.RangeIndex(i * rows, (i + 1) * rows))


def test_calendar_pickles():
    import pickle
    calendar = pickle.loads(pickle.dumps(nongli.Calendar("hk")))
    assert calendar.region == "hk"
    assert list(calendar.is_workday(np.array(["2026-02-17"], dtype="datetime64[D]"))) == [False]


def test_cluster_equals_one_process():
    import pandas as pd
    ddf = dd.from_delayed([dask.delayed(partition)(i)
                           for i in range(PARTITIONS)], meta=partition(0).iloc[:0], verify_meta=False)
    columns = ["lunar_year", "lunar_month", "lunar_leap", "lunar_day", "workday"]
    frame = nongli.dask.with_calendar(ddf, column="date")[columns]
    assert list(frame._meta.columns) == columns
    with distributed.LocalCluster(n_workers=2, processes=True, threads_per_worker=1,
                                  dashboard_address=None) as cluster, distributed.Client(cluster):
        on_cluster = frame.compute()
    alone = pd.concat([partition(i) for i in range(PARTITIONS)])
    lunar = nongli.lunar_dates(alone["date"])
    assert len(on_cluster) == ROWS
    for column, field in zip(columns[:4], ["year", "month", "leap", "day"]):
        assert np.array_equal(on_cluster[column].to_numpy(), lunar[field].to_numpy()), column
    assert np.array_equal(on_cluster["workday"].to_numpy(), nongli.is_workday(alone["date"]).to_numpy())
    assert (on_cluster["lunar_year"] == 0).sum() == alone["date"].isna().sum() > 0
