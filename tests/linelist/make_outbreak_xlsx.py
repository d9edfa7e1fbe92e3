#!/usr/bin/python3
"""Writes data/outbreak.xlsx from data/outbreak.csv with openpyxl: the line
list on a first sheet "guests" (numbers as numbers, empty cells empty) and
a second sheet "menu" that a --sheet test picks."""
import csv

from openpyxl import Workbook


def cell(text):
    if text == "":
        return None
    try:
        number = float(text)
        return int(number) if number.is_integer() else number
    except ValueError:
        return text


book = Workbook()
sheet = book.active
sheet.title = "guests"
with open("data/outbreak.csv", newline="", encoding="utf-8") as f:
    for i, row in enumerate(csv.reader(f)):
        sheet.append(row if i == 0 else [cell(c) for c in row])
menu = book.create_sheet("menu")
menu.append(["dish", "served"])
for dish, served in (("salad", "yes"), ("chicken", "yes"), ("dessert", "no")):
    menu.append([dish, served])
book.save("data/outbreak.xlsx")
