// The animals behind an order's boxes: for the production tables that
// deboned them, the quarters they consumed and the slaughter of each
// animal, read here, through the database link of the plant that slaughtered
// it, and through the smaller lots an earlier deboning made.
#include <regex>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "integrations/traceability/U_IntegracaoSafeTrace.h"
#include "integrations/traceability/U_IntegracaoSafeTrace/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// What each part selects: "{L}" follows every slaughter-side table, which a
// plant with the slaughter in another database reads through its link; the
// deboning-side tables stay this database's.
const char* const kSqlColunasAbate = R"sql(
SELECT {TABELA} ID_TABELA_PCP, LA.DATA DATA_ABATE, LA.SEQUENCIA LOTE_ABATE,
       RA.SEQUENCIA_ABATE, RA.SEXO, Q.BANDA, RA.NUMERO_DENTES, QC.DESCRICAO ACABAMENTO,
       CASE WHEN Q.BANDA = 1 THEN CP.PESO1 ELSE CP.PESO2 END PESO_CARCACA,
       {DESOSSA}.DATA_MOVIMENTO DATA_DESOSSA, {DESOSSA}.ID_PESAGEM_DESOSSA LOTE_DESOSSA,
       FA.DESCRICAO NOME_QUARTO, EM.SIF, EM.RAZAO_SOCIAL, VORTA.SO_NUMERO(EM.CGC) CNPJ_FRIGORIFICO,
       EM.UF, EM.CIDADE, PR.DESCRICAO NOME_PROPRIEDADE,
       CASE WHEN PR.CNPJ_PROPRIEDADE IS NOT NULL THEN PR.DESCRICAO ELSE EN.NOME END
         RAZAO_SOCIAL_PROPRIEDADE,
       VORTA.SO_NUMERO(NVL(PR.CNPJ_PROPRIEDADE, EN.CPF_CNPJ)) CNPJ_PROPRIEDADE,
       CI.UF UF_PROPRIEDADE, PR.NIRF, CI.DESCRICAO MUNICIPIO_PROPRIEDADE, CI.LATITUDE,
       CI.LONGITUDE, PR.NUMERO_CAR, PR.ID_PROPRIEDADE_RURAL,
       (SELECT MAX(NFP.NUMERO_NOTA_FISCAL_PRODUTOR)
          FROM VORTA_PEC.NOTA_FISCAL_PRODUTOR{L} NFP
         WHERE NFP.ID_ORDEM_COMPRA_GADO = OCG.ID_ORDEM_COMPRA_GADO) NF_PROPRIEDADE,
       (SELECT MAX(G.NUMERO_GTA)
          FROM VORTA_PEC.RECEBIMENTO_GADO{L} RG, VORTA_PEC.GTA{L} G
         WHERE RG.ID_ORDEM_COMPRA_GADO = OCG.ID_ORDEM_COMPRA_GADO
           AND G.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO) GTA,
       LE.CODIGO_SIF SIF_DESOSSA,
       (SELECT MAX(GE.DESCRICAO)
          FROM VORTA_PEC.RECEBIMENTO_GADO{L} RG, VORTA_PEC.ITEM_RECEBIMENTO_GADO{L} IRG,
               VORTA_PEC.ESPECIE_GADO{L} EG, VORTA_PEC.GRUPO_ESPECIE{L} GE
         WHERE RG.ID_ORDEM_COMPRA_GADO = OCG.ID_ORDEM_COMPRA_GADO
           AND IRG.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
           AND EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO
           AND GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE) TIPO_PROTEINA
)sql";

// The slaughter side of a quarter Q, the same in every part.
const char* const kSqlTabelasAbate = R"sql(
       VORTA_PCP.QUARTEIO Q, VORTA_PEC.REGISTRO_ABATE{L} RA, VORTA_PEC.CARCACA_PESAGEM{L} CP,
       VORTA_PEC.QUALIDADE_CARCACA{L} QC, VORTA_PEC.LOTE_ABATE{L} LA,
       VORTA_PEC.ORDEM_COMPRA_GADO{L} OCG, VORTA_PEC.PROPRIEDADE_RURAL{L} PR,
       VORTA_VEN.ENTIDADE{L} EN, VORTA_FIN.CEP{L} CE, VORTA_FIN.CIDADE{L} CI,
       VORTA_FIS.EMPRESA{L} EM
)sql";

const char* const kSqlJuncaoAbate = R"sql(
   AND RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
   AND CP.ID_CARCACA_PESAGEM (+) = RA.ID_CARCACA_PESAGEM
   AND QC.ID_QUALIDADE_CARCACA (+) = RA.ID_QUALIDADE
   AND LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE
   AND OCG.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
   AND PR.ID_PROPRIEDADE_RURAL = OCG.ID_PROPRIEDADE_RURAL
   AND EM.CODIGO_EMPRESA (+) = RA.CODIGO_EMPRESA
)sql";

// The listed tables' deboning weighings of quarters, with the property's
// entity, postcode and town when it has them.
const char* const kSqlParteLocal = R"sql(
  FROM VORTA_PCP.TABELA_PCP TP, VORTA_PCP.FAMILIA FA, VORTA_PCP.ORDEM_PRODUCAO OP,
       VORTA_PEC.PESAGEM_DESOSSA PD, VORTA_PCP.LOTE_ENTRADA LE,
{ABATE}
 WHERE FA.ID_FAMILIA (+) = TP.ID_FAMILIA
   AND OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
   AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
   AND LE.ID_LOTE_ENTRADA (+) = PD.ID_LOTE_ENTRADA
   AND Q.ID_QUARTEIO = PD.ID_QUARTEIO
{JUNCAO}
   AND EN.ID_ENTIDADE (+) = PR.ID_ENTIDADE
   AND CE.CEP (+) = PR.CEP
   AND CI.ID_CIDADE (+) = CE.CODIGO_CIDADE
)sql";

// The listed tables' weighings of smaller lots (no quarter of their own),
// traced to the earlier deboning that made them and its quarters; the
// property's entity is the purchase's owner, its postcode and town required.
const char* const kSqlParteComposta = R"sql(
  FROM VORTA_PCP.TABELA_PCP TP, VORTA_PCP.ORDEM_PRODUCAO OP, VORTA_PEC.PESAGEM_DESOSSA PD,
       VORTA_PCP.LOTE_ENTRADA LCMENOR, VORTA_PCP.ORDEM_PRODUCAO OPCMENOR,
       VORTA_PEC.PESAGEM_DESOSSA PDCMENOR, VORTA_PCP.TABELA_PCP TPCMENOR, VORTA_PCP.FAMILIA FA,
       VORTA_PCP.LOTE_ENTRADA LE,
{ABATE}
 WHERE OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
   AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
   AND PD.ID_QUARTEIO IS NULL
   AND LCMENOR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
   AND OPCMENOR.ID_ORDEM_PRODUCAO = LCMENOR.ID_ORDEM_PRODUCAO
   AND PDCMENOR.ID_ORDEM_PRODUCAO = OPCMENOR.ID_ORDEM_PRODUCAO
   AND TPCMENOR.ID_TABELA_PCP = OPCMENOR.ID_TABELA_PCP
   AND FA.ID_FAMILIA (+) = TPCMENOR.ID_FAMILIA
   AND LE.ID_LOTE_ENTRADA (+) = PDCMENOR.ID_LOTE_ENTRADA
   AND Q.ID_QUARTEIO = PDCMENOR.ID_QUARTEIO
{JUNCAO}
   AND EN.ID_ENTIDADE = OCG.ID_ENTIDADE_PROPRIETARIO
   AND CE.CEP = PR.CEP
   AND CI.ID_CIDADE = CE.CODIGO_CIDADE
)sql";

// The link of the plant that received the lots the tables consumed,
// directly or through an earlier deboning: the first its unit names. The
// one placeholder of the tables stands for all of them.
const char* const kSqlLinkOrigem = R"sql(
SELECT MIN(U.DBLINK) DBLINK
  FROM VORTA.UNIDADE U
 WHERE U.DBLINK IS NOT NULL
   AND U.CODIGO_EMPRESA IN (
       SELECT CIR.CODIGO_EMPRESA_ORIGEM
         FROM VORTA_PCP.ORDEM_PRODUCAO OP, VORTA_PEC.PESAGEM_DESOSSA PD,
              VORTA_PCP.LOTE_ENTRADA LE, VORTA_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR
        WHERE OP.ID_TABELA_PCP IN (:ID_TABELA_PCP_0)
          AND PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
          AND LE.ID_LOTE_ENTRADA IN (
              SELECT PD.ID_LOTE_ENTRADA FROM DUAL WHERE PD.ID_QUARTEIO IS NOT NULL
              UNION ALL
              SELECT PDC.ID_LOTE_ENTRADA
                FROM VORTA_PCP.LOTE_ENTRADA LC, VORTA_PEC.PESAGEM_DESOSSA PDC
               WHERE LC.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
                 AND PDC.ID_ORDEM_PRODUCAO = LC.ID_ORDEM_PRODUCAO
                 AND PDC.ID_QUARTEIO IS NOT NULL)
          AND CIR.NUMERO_CAIXA = LE.NUMERO_CAIXA
          AND CIR.CODIGO_EMPRESA_ORIGEM IS NOT NULL)
)sql";

std::string Troca(std::string texto, const std::string& marca, const std::string& valor) {
  for (size_t p = texto.find(marca); p != std::string::npos;
       p = texto.find(marca, p + valor.size()))
    texto.replace(p, marca.size(), valor);
  return texto;
}

// One part: its columns, its tables and its restriction to the listed
// tables, with `sufixo` after each slaughter-side table.
std::string Parte(const char* corpo, const char* tabela, const char* desossa,
                  const std::string& lista, const std::string& sufixo) {
  std::string sql = std::string(kSqlColunasAbate) + corpo;
  sql = Troca(sql, "{ABATE}", kSqlTabelasAbate);
  sql = Troca(sql, "{JUNCAO}", kSqlJuncaoAbate);
  sql = Troca(sql, "{TABELA}", tabela);
  sql = Troca(sql, "{DESOSSA}", desossa);
  sql = Troca(sql, "{L}", sufixo);
  return sql + " AND TP.ID_TABELA_PCP IN (" + lista + " )";
}

// A link's name goes into the statement's text: it must be one.
void ConfereLink(const std::string& link) {
  static const std::regex nome(R"([A-Za-z][A-Za-z0-9_$#]*(\.[A-Za-z][A-Za-z0-9_$#]*)*)");
  if (!std::regex_match(link, nome))
    throw Exception("O database link \"" + link + "\" da unidade de origem não é um nome válido");
}

std::string TextoAbate(TQuery* q, const char* nome) { return q->FieldByName(nome)->AsString(); }

std::string Numero(TQuery* q, const char* nome) {
  const TField* f = q->FieldByName(nome);
  return f->IsNull() ? std::string() : FormatFloat("0", f->AsFloat());
}

}  // namespace

void EntradasSafeTrace(pedido& p, const std::vector<double>& tabelas) {
  // The tables travel as bound values, one placeholder each.
  std::string lista;
  std::vector<std::pair<std::string, Variant>> binds;
  for (size_t i = 0; i < tabelas.size(); ++i) {
    const std::string nome = "ID_TABELA_PCP_" + std::to_string(i);
    lista += (i ? ", :" : ":") + nome;
    binds.emplace_back(nome, Variant(tabelas[i]));
  }
  Owned<TQuery> origem = AbreQuery(Troca(kSqlLinkOrigem, ":ID_TABELA_PCP_0", lista), binds);
  const std::string link = TextoAbate(origem.get(), "DBLINK");
  std::string sql = Parte(kSqlParteLocal, "TP.ID_TABELA_PCP", "PD", lista, "");
  if (!link.empty()) {
    ConfereLink(link);
    sql += "\nUNION\n" + Parte(kSqlParteLocal, "TP.ID_TABELA_PCP", "PD", lista, "@" + link);
  }
  sql += "\nUNION\n" + Parte(kSqlParteComposta, "TPCMENOR.ID_TABELA_PCP", "PDCMENOR", lista, "");
  sql = "SELECT * FROM (" + sql +
        ") ORDER BY ID_TABELA_PCP, LOTE_DESOSSA, LOTE_ABATE, SEQUENCIA_ABATE, BANDA";
  Owned<TQuery> q = AbreQuery(sql, binds);
  for (q->First(); !q->Eof(); q->Next()) {
    TQuery* r = q.get();
    entrada e;
    e.numeroPedido = Numero(r, "ID_TABELA_PCP");
    e.dataAbate = MomentoUtcSafeTrace(r->FieldByName("DATA_ABATE"));
    e.loteAbate = Numero(r, "LOTE_ABATE");
    e.sequencialAbateLote = Numero(r, "SEQUENCIA_ABATE");
    e.sexo = TextoAbate(r, "SEXO");
    e.idBanda = Numero(r, "BANDA");
    e.qtdeDentes = static_cast<int>(ValorOuZero(r->FieldByName("NUMERO_DENTES")->Value()));
    e.acabamento = TextoAbate(r, "ACABAMENTO");
    const TField* peso = r->FieldByName("PESO_CARCACA");
    e.pesoCarcacaQuente = PesoSafeTrace(peso->IsNull() ? 0 : peso->AsFloat());
    e.dataDesossa = MomentoUtcSafeTrace(r->FieldByName("DATA_DESOSSA"));
    e.loteDesossa = Numero(r, "LOTE_DESOSSA");
    e.nomeQuarto = TextoAbate(r, "NOME_QUARTO");
    e.sifFrigorifico = TextoAbate(r, "SIF");
    e.razaosocialFrigorifico = TextoAbate(r, "RAZAO_SOCIAL");
    e.cnpjFrigorifico = InteiroSafeTrace(TextoAbate(r, "CNPJ_FRIGORIFICO"), "cnpjFrigorifico");
    e.ufFrigorifico = TextoAbate(r, "UF");
    e.municipioFrigorifico = TextoAbate(r, "CIDADE");
    e.nomePropriedade = TextoAbate(r, "NOME_PROPRIEDADE");
    e.razaoSocialPropriedade = TextoAbate(r, "RAZAO_SOCIAL_PROPRIEDADE");
    e.cnpjPropriedade = InteiroSafeTrace(TextoAbate(r, "CNPJ_PROPRIEDADE"), "cnpjPropriedade");
    e.ufPropriedade = TextoAbate(r, "UF_PROPRIEDADE");
    e.nirfPropriedade = TextoAbate(r, "NIRF");
    e.municipioPropriedade = TextoAbate(r, "MUNICIPIO_PROPRIEDADE");
    e.latitudePropriedade = TextoAbate(r, "LATITUDE");
    e.longitudePropriedade = TextoAbate(r, "LONGITUDE");
    e.CAR = TextoAbate(r, "NUMERO_CAR");
    e.codPropriedade = Numero(r, "ID_PROPRIEDADE_RURAL");
    e.nfPropriedade = Numero(r, "NF_PROPRIEDADE");
    e.GTA = TextoAbate(r, "GTA");
    e.sifDesossa = TextoAbate(r, "SIF_DESOSSA");
    p.tipoProteina = TextoAbate(r, "TIPO_PROTEINA");
    p.entradas.push_back(std::move(e));
  }
}

}  // namespace vorta
