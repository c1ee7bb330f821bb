# The attachments of an incoming note, worked as the clerk works them on
# its detail screen: added with their files, opened from the grid, described
# again and removed. The database keeps each attachment with its file's
# bytes; what opened is the file attached.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

set(anexo "${DB}.boleto.txt")
set(outro "${DB}.pedido.txt")
file(WRITE "${anexo}" "Boleto 341 - vencimento 10/01/2027 - R$ 850,00\n")
file(WRITE "${outro}" "Pedido assinado\n")
set(ANEXO "${anexo}")
set(OUTRO "${outro}")
configure_file("${SCRIPT}" "${DB}.script" @ONLY)

# What the desktop opens is copied into a folder of the run's own.
set(abertos "${DB}.abertos")
file(REMOVE_RECURSE "${abertos}")
file(MAKE_DIRECTORY "${abertos}")
file(WRITE "${DB}.abre" "#!/bin/sh\ncp \"$1\" \"${abertos}/.copia\" && mv \"${abertos}/.copia\" \"${abertos}/$(basename \"$1\")\"\n")
file(CHMOD "${DB}.abre" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{VORTA_OPENER} "${DB}.abre")
host_flow_run(EXPORT executa_nota_entrada SCRIPT "${DB}.script")

host_flow_expect_seen("The grid lists both files, the file's name a link to it"
  "grd_Anexos \\(grid\\)\n[^\n]*\\| Origem \\| Descrição \\| Arquivo \\|\n[^\n]*1\\| Nota Entrada \\| Pedido assinado \\| [^|]*pedido.txt \\|\n[^\n]*2\\| Nota Entrada \\| Boleto de dezembro /  / vence dia 10 \\| [^|]*boleto.txt \\|\n      buttons: \"Arquivo\"\n      menu: Adiciona \\(Ins\\) \\| Modifica \\(Alt\\+Enter\\) \\| Exclui \\(Ctrl\\+Del\\)\n")

get_filename_component(nome "${anexo}" NAME)
string(CONCAT query
  "SELECT SEQUENCIAL_NOTA_ENTRADA NOTA, REPLACE(DESCRICAO, CHR(13) || CHR(10), ' | ') DESCRICAO, "
  "CASE WHEN NOME_ARQUIVO = '${nome}' THEN 'o boleto' ELSE NOME_ARQUIVO END ARQUIVO, "
  "LENGTH(ARQUIVO) BYTES FROM VORTA_MAT.NOTA_ENTRADA_ANEXOS")
host_flow_expect_rows("The note's one attachment, described again, its bytes kept" "${query}" [=[
NOTA | DESCRICAO                            | ARQUIVO  | BYTES
-----+--------------------------------------+----------+------
 501 | Boleto de dezembro |  | vence dia 10 | o boleto |    47
(1 row)
]=])

foreach(tentativa RANGE 100)
  if(EXISTS "${abertos}/${nome}")
    break()
  endif()
  execute_process(COMMAND sleep 0.1)
endforeach()
file(READ "${abertos}/${nome}" aberto)
file(READ "${anexo}" original)
if(NOT aberto STREQUAL original)
  message(FATAL_ERROR "The file opened is not the one attached:\n${aberto}")
endif()
