# cmake -DOUT=FILE -DPARTS="A;B" -P join_files.cmake: FILE is A then B.
file(WRITE ${OUT}.part "")
foreach(part ${PARTS})
  file(READ ${part} text)
  file(APPEND ${OUT}.part "${text}")
endforeach()
file(RENAME ${OUT}.part ${OUT})
