# Typed forms the trainer takes for the full ones, key=value: where the right answer holds the key,
# the value in its place is right too (the learner without German letters on the keyboard).
# Written in the profile's code page (Windows-1252).
ß=ss
ä=ae
ö=oe
ü=ue
Ä=Ae
Ö=Oe
Ü=Ue
