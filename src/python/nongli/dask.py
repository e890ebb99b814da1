"""nongli's columns on Dask DataFrames, partition by partition, on one machine or a cluster.

    import dask.dataframe as dd
    import nongli.dask
    ddf = nongli.dask.with_calendar(dd.read_parquet(...), column="date", region="cn")

The same code runs on a cluster once a client is made for its scheduler
(``distributed.Client("tcp://scheduler:8786")``): each worker imports nongli and computes its own
calendar tables; a :class:`nongli.Calendar` travels as its region alone.
"""
import numpy as _np
import pandas as _pd

import nongli as _nongli

#: The columns with_calendar adds, and their dtypes (the meta it declares).
COLUMNS = {
    "lunar_year": _np.int32,
    "lunar_month": _np.int8,
    "lunar_leap": _np.bool_,
    "lunar_day": _np.int8,
    "lunar_month_days": _np.int8,
    "workday": _np.bool_,
    "holiday_kind": _np.int8,
    "holiday": _np.int8,
    "days_to_spring_festival": _np.float64,
    "days_since_spring_festival": _np.float64,
}


def calendar_columns(frame, column="date", calendar=None, threads=1):
    """The pandas DataFrame with the columns of COLUMNS added for its datetime column `column`
    (year 0, kind -1 and NaN for a NaT or a day out of range, as nongli's functions give them)."""
    calendar = calendar or _nongli.Calendar()
    days = _nongli.days(frame[column])
    lunar = _nongli._lunar_column(days, threads)
    status = _nongli._status_column(days, calendar.region, threads)
    since, until = _nongli._spring_festival_column(days, threads)
    out = frame.copy()
    out["lunar_year"] = lunar["year"]
    out["lunar_month"] = lunar["month"]
    out["lunar_leap"] = lunar["leap"]
    out["lunar_day"] = lunar["day"]
    out["lunar_month_days"] = lunar["month_days"]
    out["workday"] = status["workday"]
    out["holiday_kind"] = status["kind"]
    out["holiday"] = status["holiday"]
    out["days_to_spring_festival"] = until
    out["days_since_spring_festival"] = since
    return out


def with_calendar(ddf, column="date", region="cn", threads=1):
    """The Dask DataFrame with the columns of COLUMNS added for its datetime column `column`:
    lunar_year, lunar_month, lunar_leap, lunar_day, lunar_month_days, workday, holiday_kind and
    holiday (indexes of nongli.KIND_IDS and nongli.HOLIDAY_IDS in the region), and the days to and
    since 春节; by map_partitions with a declared meta."""
    meta = ddf._meta.copy()
    for name, dtype in COLUMNS.items():
        meta[name] = _pd.Series(dtype=dtype)
    return ddf.map_partitions(calendar_columns, column=column, calendar=_nongli.Calendar(region),
                              threads=threads, meta=meta)
