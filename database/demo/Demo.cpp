#include "database/demo/Demo.h"

#include <filesystem>

#include "database/Schema.h"
#include "database/Users.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Connection.h"

namespace vorta {

namespace {

// Rows of the demo. Flags follow a plain installation: audit log on (0 turns
// it on), national currency 1, Brazil 1058, pre-printed forms controlled.
constexpr const char* kDemoRows[] = {
    "INSERT INTO VORTA.PARAMETERS (NAME, VALUE) VALUES ('Demonstracao', NULL)",
    "INSERT INTO VORTA.CONFIG_VORTA (ATIVA_LOG_AUDITORIA, CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL, "
    "CONTROLA_FORMULARIO, CALCULO_FATURAMENTO, CALCULO_MORA, CALCULO_MULTA, FORMA_FATURAMENTO, "
    "UTILIZA_LIBERACAO_ROMANEIO, PLANO_CONTAS_UNIFICADO, UTILIZA_EMPRESA_LOCAL, TABELA_PAUTA, "
    "MASCARA_CNPJ, MASCARA_CPF, VALIDAR_CNPJ_CPF, UTILIZA_REPLICACAO_DADOS, UTILIZA_ACADEMICO, "
    "UTILIZA_EXPORTACAO, ATIVA_NOTA_ENTRADA_UNIFICADA, GERAR_TITULO_FRETE_CTRC, "
    "INSERE_TITULO_AUTOMATICO_NF, CODIGO_COOPERATIVA, EMITENTE_DEFAULT) "
    "VALUES (0, 1058, 1, 0, 'METODO_A', 'METODO_C', 'METODO_C', 'R', 0, 0, 0, 0, "
    "'99.999.999/9999-99', '999.999.999-99', 1, 0, 0, 0, 1, 0, 0, 0, 0)",
    "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CNPJ, "
    "INSCRICAO_ESTADUAL, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, RAMO_ATIVIDADE) "
    "VALUES (1, 'Frigorífico Modelo Ltda', 'Frigorífico Modelo', '11.222.333/0001-81', "
    "'123456789', 'Rodovia BR 050, km 10', 'S/N', 'Distrito Industrial', 'Uberaba', 'MG', "
    "'38000-000', '(34) 3333-0000', 'FRIG')",
    "INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, "
    "REMETENTE_DEFAULT) VALUES (1, 'Financeiro', 'financeiro@frigorificomodelo.com.br')",
    "INSERT INTO VORTA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO, "
    "REMETENTE_DEFAULT) VALUES (2, 'Compras', 'compras@frigorificomodelo.com.br')",
};

}  // namespace

void BuildDemoDatabase(const std::string& path) {
  if (std::filesystem::exists(path))
    throw Exception("O arquivo " + path +
                    " já existe; o banco de demonstração é criado em um "
                    "arquivo novo.");
  Connection connection(path);
  LoadSchema(connection);
  connection.StartTransaction();
  try {
    for (const char* sql : kDemoRows) connection.Run(sql);
    CreateUser(connection, kDemoUser, 1, "Usuário de demonstração", kDemoPassword);
    connection.Commit();
  } catch (...) {
    connection.Rollback();
    throw;
  }
}

}  // namespace vorta
