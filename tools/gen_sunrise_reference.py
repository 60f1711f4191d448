#!/usr/bin/env python3
"""Writes tests/data/blocklibs/sunrise_ephem.txt: sunrise and sunset of 2025 on a sweep of dates
and latitudes, the reference the sunrise and sunset block is tested against.

The Sun comes from the low-accuracy solar coordinates of J. Meeus, Astronomical Algorithms
(2nd edition), chapter 25 (geometric mean longitude and anomaly, equation of the centre,
apparent longitude, corrected obliquity; about 0.01 degree), and the equation of time from
chapter 28 (its series in tan^2(obliquity / 2), the eccentricity and the mean anomaly). Nothing
here comes from the block's routine or tables: each event is found from the standard sunrise
equation cos H0 = (sin(-0.833 degree) - sin(latitude) sin(declination)) / (cos(latitude)
cos(declination)), the Sun taken at the moment of the event itself (iterated), not once a day.
Universal time stands for terrestrial time (69 s apart in 2025, 0.0005 degree of the Sun).

Usage: python3 tools/gen_sunrise_reference.py tests/data/blocklibs/sunrise_ephem.txt
"""
import math
import sys

YEAR = 2025
# The equinoxes and solstices of 2025, 1 February and 1 November.
DATES = [(2, 1), (3, 20), (6, 21), (9, 22), (11, 1), (12, 21)]
LATITUDES = range(-50, 61, 10)  # degrees
HORIZON = -0.833  # degrees: the upper edge of the Sun on the refracted horizon


def julian_day(year, month, day):
    """Julian day at 0:00 UT of a Gregorian date."""
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5


def sun(jd):
    """(declination in degrees, equation of time in minutes) at Julian day jd."""
    t = (jd - 2451545.0) / 36525.0
    mean_longitude = (280.46646 + 36000.76983 * t + 0.0003032 * t * t) % 360.0
    anomaly = math.radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t)
    eccentricity = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t
    centre = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * math.sin(anomaly)
              + (0.019993 - 0.000101 * t) * math.sin(2 * anomaly)
              + 0.000289 * math.sin(3 * anomaly))
    node = math.radians(125.04 - 1934.136 * t)
    apparent = math.radians(mean_longitude + centre - 0.00569 - 0.00478 * math.sin(node))
    obliquity = math.radians(23.0 + (26.0 + (21.448 - t * (46.8150 + t * (0.00059 - t * 0.001813)))
                                     / 60.0) / 60.0 + 0.00256 * math.cos(node))
    declination = math.degrees(math.asin(math.sin(obliquity) * math.sin(apparent)))
    y = math.tan(obliquity / 2) ** 2
    l0 = math.radians(mean_longitude)
    equation = (y * math.sin(2 * l0) - 2 * eccentricity * math.sin(anomaly)
                + 4 * eccentricity * y * math.sin(anomaly) * math.cos(2 * l0)
                - 0.5 * y * y * math.sin(4 * l0) - 1.25 * eccentricity ** 2 * math.sin(2 * anomaly))
    return declination, 4.0 * math.degrees(equation)


def event(jd0, latitude, sign):
    """Minutes of the day (UT, longitude 0) of sunrise (sign -1) or sunset (sign 1), None when
    the Sun neither rises nor sets."""
    phi = math.radians(latitude)
    minutes = 720.0
    for _ in range(10):
        declination, equation = sun(jd0 + minutes / 1440.0)
        delta = math.radians(declination)
        cos_h = ((math.sin(math.radians(HORIZON)) - math.sin(phi) * math.sin(delta))
                 / (math.cos(phi) * math.cos(delta)))
        if abs(cos_h) > 1:
            return None
        minutes = 720.0 - equation + sign * 4.0 * math.degrees(math.acos(cos_h))
    return minutes


def main():
    lines = ['# Sunrise and sunset of %d at longitude 0, in minutes of the day (UT), written by'
             % YEAR,
             '# tools/gen_sunrise_reference.py from the low-accuracy solar coordinates of Meeus.',
             '# month day latitude(hundredths of a degree) sunrise sunset']
    for month, day in DATES:
        jd0 = julian_day(YEAR, month, day)
        for latitude in LATITUDES:
            rise = event(jd0, latitude, -1)
            set_ = event(jd0, latitude, 1)
            if rise is None or set_ is None:
                continue
            lines.append('%d %d %d %.2f %.2f' % (month, day, 100 * latitude, rise, set_))
    with open(sys.argv[1], 'w', encoding='ascii') as f:
        f.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
