# Writes t.c: 3000 nested blocks, then 1000 nested ifs, in one function.
{
  echo 'char g;'
  echo 'main()'
  echo '{'
  for ((i = 0; i < 3000; i++)); do echo '{'; done
  echo 'g = 1;'
  for ((i = 0; i < 3000; i++)); do echo '}'; done
  for ((i = 0; i < 1000; i++)); do echo 'if (g)'; done
  echo 'g = 2;'
  echo 'g = 3;'
  echo '}'
} > t.c
