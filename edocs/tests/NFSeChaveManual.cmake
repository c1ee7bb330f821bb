# The key of a service note typed by the clerk reaches the document
# manager's own table as the protocol the manager parses: the key, the day
# at midnight and the municipality's fixed part, which a company that has
# none of its own takes from the manager's set-up. Only the RPS's refused
# row takes it.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostFlow.cmake)

function(sql)
  set(args)
  foreach(statement IN LISTS ARGN)
    list(APPEND args -e "${statement}")
  endforeach()
  execute_process(COMMAND "${SQL}" ${database} ${args}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "vorta-sql ended with ${status}:\n${errors}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# The document manager's database, named in the key store the host reads.
set(gerenciador "${DB}.edoc")
file(REMOVE "${gerenciador}")
file(REMOVE_RECURSE "${gerenciador}.files")
set(database --demo "${gerenciador}")
sql("CREATE TABLE TspdNFSe (nprotocolo VARCHAR2(100), dtautorizacao DATE, nnota VARCHAR2(20), codverificacao VARCHAR2(20), situacao VARCHAR2(20), nrps VARCHAR2(20))"
    "INSERT INTO TspdNFSe (nprotocolo, situacao, nrps, codverificacao) VALUES ('X', 'REJEITADA', '55', 'OLD')"
    "INSERT INTO TspdNFSe (nprotocolo, situacao, nrps, codverificacao) VALUES ('Y', 'AUTORIZADA', '55', 'KEEP')")
file(WRITE "${DB}.ini" "[Software\\Corvella\\Vorta\\EdocNFSe]\nBanco=${gerenciador}\n")
set(ENV{VORTA_KEYSTORE} "${DB}.ini")

# A stand-alone service note 55 of company 1, whose NFS-e parameters carry
# no fixed part of their own.
file(REMOVE "${DB}")
file(REMOVE_RECURSE "${DB}.files")
set(database --demo "${DB}")
sql("UPDATE VORTA_FIS.EMPRESA SET INSCRICAO_MUNICIPAL = '98765' WHERE CODIGO_EMPRESA = 1"
    "UPDATE VORTA_NFE.PARAMETROS_NFSE SET SUFIXO_PROTOCOLO = NULL"
    "INSERT INTO VORTA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, SERIE, ESPECIE, DATA_EMISSAO, ID_ENTIDADE_DEST) VALUES (900, 1, 'D', 55, 'A1', 'NFS', TRUNC(SYSDATE), 11)"
    "INSERT INTO VORTA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE, CODIGO_CLIENTE, ID_NOTA_FISCAL, CODIGO_ATIVIDADE_SERVICO, OBSERVACOES_CORPO, SITUACAO, DATA_EMISSAO, ORIGEM, CODIGO_INDICE) VALUES (900, 55, 1, 'NFS', 'A1', 11, 900, '0107', 'Desossa do lote 12', 'P', TRUNC(SYSDATE), 'M', 1)"
    "INSERT INTO VORTA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ISSQN_NFE, PIS_BASE_CALCULO, PIS_ALIQUOTA, COFINS_BASE_CALCULO, COFINS_ALIQUOTA, CSLL, IRRF, INSS) VALUES (901, 900, 'DESOSSA DE CARCACA', 10, 100, 1000, '5933', 5, 1000, 0.65, 1000, 3, 1, 1.5, 0)")
set(database --db "${DB}")

string(TIMESTAMP antes "%d/%m/%Y")
host_flow_run(ON_SAME_DB EXPORT ex_nota_avulsa)
string(TIMESTAMP depois "%d/%m/%Y")
host_flow_expect_seen("The clerk is told the key was applied"
  "> click OK\n<< information: Ok, chave aplicada!\n")

set(database --db "${gerenciador}")
sql("SELECT nprotocolo || '|' || situacao || '|' || NVL(nnota, '-') || '|' || NVL(codverificacao, '-') LINHA FROM TspdNFSe ORDER BY nprotocolo")
string(REGEX MATCHALL "[^\n]*\\|[^\n]*" linhas "${output}")
list(TRANSFORM linhas STRIP)
foreach(dia IN ITEMS "${antes}" "${depois}")
  set(esperado "ABCD-XYZW_${dia} 00:00:00_1_2705101|ENVIADA|55|-" "Y|AUTORIZADA|-|KEEP")
  if(linhas STREQUAL esperado)
    set(visto TRUE)
  endif()
endforeach()
if(NOT visto)
  message(FATAL_ERROR "The manager's rows after the key:\n${output}\nexpected:\n${esperado}")
endif()
file(REMOVE_RECURSE "${DB}" "${DB}.files" "${DB}.ini" "${gerenciador}" "${gerenciador}.files")
