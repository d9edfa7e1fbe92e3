#!/usr/bin/env python3
"""Writes data/onset_dates.xlsx: the onsets of make_onset_dates.R as Excel
keeps them, day numbers styled as dates (onset, "yyyy-mm-dd") and date-times
(onsettm, "yyyy-mm-dd h:mm"), beside the same onsets as text. Run from
tests/linelist with /usr/bin/python3 (openpyxl)."""
from datetime import date, datetime

from openpyxl import Workbook

text = ["2026-06-13", "2026-06-13", "2026-06-14", "", "2026-06-16", "1959-12-31"]
times = ["2026-06-13 18:20", "2026-06-13 23:41", "2026-06-14 02:04", "", "2026-06-16 07:23", "1959-12-31 23:59"]
book = Workbook()
sheet = book.active
sheet.append(["id", "text", "onset", "onsettm"])
for i, (t, tm) in enumerate(zip(text, times), start=1):
    sheet.append([i, t or None, date.fromisoformat(t) if t else None,
                  datetime.strptime(tm, "%Y-%m-%d %H:%M") if tm else None])
for row in sheet.iter_rows(min_row=2):
    row[2].number_format = "yyyy-mm-dd"
    row[3].number_format = "yyyy-mm-dd h:mm"
book.save("data/onset_dates.xlsx")
