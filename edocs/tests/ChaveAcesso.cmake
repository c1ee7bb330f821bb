# An access key as the flows' checks expect it on the day they run: the
# demo's notes are issued today, so a key carries this month, and with it a
# check digit of its own.

# The check digit of a key's first 43 digits: modulus 11 with weights 2 to 9
# from the right, 0 where the remainder is 0 or 1.
function(chave_acesso_digito out digitos)
  string(LENGTH "${digitos}" n)
  set(soma 0)
  set(peso 2)
  math(EXPR i "${n} - 1")
  while(i GREATER_EQUAL 0)
    string(SUBSTRING "${digitos}" ${i} 1 d)
    math(EXPR soma "${soma} + ${d} * ${peso}")
    if(peso EQUAL 9)
      set(peso 2)
    else()
      math(EXPR peso "${peso} + 1")
    endif()
    math(EXPR i "${i} - 1")
  endwhile()
  math(EXPR resto "${soma} % 11")
  if(resto LESS 2)
    set(${out} 0 PARENT_SCOPE)
  else()
    math(EXPR digito "11 - ${resto}")
    set(${out} ${digito} PARENT_SCOPE)
  endif()
endfunction()

# The whole key of a document issued this month: the state's code, then the
# year and month of today, then the 37 digits from the issuer's CNPJ to the
# document's code, then its check digit.
function(chave_acesso_do_mes out uf resto)
  string(TIMESTAMP aamm "%y%m")
  chave_acesso_digito(digito "${uf}${aamm}${resto}")
  set(${out} "${uf}${aamm}${resto}${digito}" PARENT_SCOPE)
endfunction()
