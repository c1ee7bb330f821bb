// The traceability document of a romaneio's orders: what is gathered, how
// it is written and where it is kept.
#include <filesystem>
#include <fstream>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/RotinasIntegracao.h"
#include "integrations/traceability/U_IntegracaoSafeTrace.h"
#include "integrations/traceability/U_IntegracaoSafeTrace/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// A plant without slaughter records of its own debones what it receives.
const char* const kSqlModo = R"sql(
 SELECT COUNT(1)QTDE FROM VORTA_PEC.REGISTRO_ABATE
)sql";

// The romaneio's orders (one when asked) of companies that report, whose
// client's group (same head office, or the same CNPJ) takes part.
const char* const kSqlPedidos = R"sql(
SELECT PD.SEQUENCIAL_PEDIDO, E.SIF, P.DESTINATARIO_SAFE_TRACE
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.PARAMETROS P, VORTA_FIS.EMPRESA E, VORTA_FIN.CLIENTE CL
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (:SEQUENCIAL_PEDIDO = 0 OR PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)
   AND P.CODIGO_EMPRESA = PD.CODIGO_EMPRESA
   AND P.INTEGRA_SAFE_TRACE = 1
   AND E.CODIGO_EMPRESA = PD.CODIGO_EMPRESA
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
   AND EXISTS (SELECT 1 FROM VORTA_FIN.CLIENTE G
                WHERE G.ATIVO_SAFE_TRACE = 1
                  AND NVL(G.CGC_MATRIZ, G.CGC) = NVL(CL.CGC_MATRIZ, CL.CGC))
 ORDER BY PD.SEQUENCIAL_PEDIDO
)sql";

// The order's shipped boxes; an order without an outgoing note has none.
const char* const kSqlCaixas = R"sql(
SELECT SUBSTR(TO_CHAR(PD.SEQUENCIAL_PEDIDO), 1, 10) NUMERO_PEDIDO,
       SUBSTR(NVL((SELECT MAX(PE.CODIGO_EAN) FROM VORTA_VEN.PRODUTO_EAN PE
                    WHERE PE.CODIGO_PRODUTO = TO_CHAR(PR.CODIGO_PRODUTO)
                      AND PE.PADRAO_CODIGO_BARRA = '13'
                      AND PE.CODIGO_EMPRESA = PD.CODIGO_EMPRESA), PR.CODIGO_BARRA), 1, 13) CODIGO_PRODUTO,
       SUBSTR(PR.DESCRICAO, 1, 25) NOME_PRODUTO, IPL.PESO, SUBSTR(L.NUMERO_CAIXA, 1, 15) ID_CAIXA,
       L.DATA_PRODUCAO, L.DATA_ABATE, L.CODIGO_SIF, NS.NOTA_SAIDA, L.ID_PALLET_EXPEDICAO,
       VORTA.SO_NUMERO(CL.CGC) CNPJ_DESTINO, L.ID_LOTE_ENTRADA, L.ID_TABELA_PCP
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.ITEM_PEDIDO_LOTE IPL,
       VORTA_PCP.LOTE_ENTRADA L, VORTA_VEN.PRODUTO PR, VORTA_FIN.CLIENTE CL,
       VORTA_MAT.NOTA_SAIDA NS
 WHERE PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   AND L.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
   AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
   AND NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
 ORDER BY L.ID_LOTE_ENTRADA
)sql";

// Where a box's meat came from in a deboning plant: the lot produced here
// (its production order) or received (its reception item).
const char* const kSqlMateriaPrima = R"sql(
SELECT NVL(L.DATA_ABATE, OP.DATA_ABATE) DATA_ABATE, OP.SIF
  FROM VORTA_PCP.LOTE_ENTRADA L, VORTA_PCP.ORDEM_PRODUCAO OP
 WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA
   AND L.ID_ITEM_RECEPCAO_PRODUTO IS NULL
   AND OP.ID_ORDEM_PRODUCAO = L.ID_ORDEM_PRODUCAO
UNION ALL
SELECT NVL(L.DATA_ABATE, IR.DATA_ABATE) DATA_ABATE, IR.SIF
  FROM VORTA_PCP.LOTE_ENTRADA L, VORTA_VEN.ITEM_RECEPCAO_PRODUTO IR
 WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA
   AND IR.ID_ITEM_RECEPCAO_PRODUTO = L.ID_ITEM_RECEPCAO_PRODUTO
)sql";

const char* const kSqlSafeTrace = R"sql(
SELECT ID_SAFETRACE FROM VORTA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

const char* const kSqlAtualizaSafeTrace = R"sql(
UPDATE VORTA_VEN.SAFETRACE
   SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
)sql";

const char* const kSqlInsereSafeTrace = R"sql(
INSERT INTO VORTA_VEN.SAFETRACE
  (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO,
   ENVIADO_MANUAL)
VALUES
  (:ID_SAFETRACE, :SEQUENCIAL_ROMANEIO, :XML_REMESSA, SYSDATE, USER, 'E', 0)
)sql";

const char* const kSqlSafeTracePedido = R"sql(
SELECT ID_SAFETRACE_PEDIDO FROM VORTA_VEN.SAFETRACE_PEDIDO
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlAtualizaSafeTracePedido = R"sql(
UPDATE VORTA_VEN.SAFETRACE_PEDIDO
   SET XML_REMESSA = :XML_REMESSA, DATA_GERACAO = SYSDATE, USUARIO_GERACAO = USER
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
)sql";

const char* const kSqlInsereSafeTracePedido = R"sql(
INSERT INTO VORTA_VEN.SAFETRACE_PEDIDO
  (ID_SAFETRACE_PEDIDO, SEQUENCIAL_PEDIDO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO,
   ENVIADO_MANUAL)
VALUES
  (:ID_SAFETRACE_PEDIDO, :SEQUENCIAL_PEDIDO, :XML_REMESSA, SYSDATE, USER, 'E', 0)
)sql";

// A day: the date as it is, marked as the service expects.
std::string Dia(const TField* campo) {
  if (campo->IsNull()) return {};
  return FormatDateTime("yyyy-mm-dd", campo->AsDateTime()) + " UTC";
}

// The order's boxes; the production tables they came from, in box order.
std::vector<double> Caixas(pedido& p, bool abateProprio) {
  std::vector<double> tabelas;
  Owned<TQuery> q =
      AbreQuery(kSqlCaixas, {{"SEQUENCIAL_PEDIDO", Variant(TextoParaValor(p.numeroPedido, 0))}});
  for (q->First(); !q->Eof(); q->Next()) {
    auto f = [&](const char* nome) { return q->FieldByName(nome); };
    caixa c;
    c.numeroPedido = f("NUMERO_PEDIDO")->AsString();
    c.codigoProduto = InteiroSafeTrace(Trim(f("CODIGO_PRODUTO")->AsString()), "codigoProduto");
    c.nomeProduto = f("NOME_PRODUTO")->AsString();
    c.pesoLiquidoProduto = PesoSafeTrace(f("PESO")->IsNull() ? 0 : f("PESO")->AsFloat());
    c.idCaixa = f("ID_CAIXA")->AsString();
    c.dataDesossa = MomentoUtcSafeTrace(f("DATA_PRODUCAO"));
    if (abateProprio) {
      c.loteDesossa.inter = Dia(f("DATA_ABATE"));
      c.sifFrigorifico = f("CODIGO_SIF")->AsString();
    } else {
      Owned<TQuery> m =
          AbreQuery(kSqlMateriaPrima, {{"ID_LOTE_ENTRADA", f("ID_LOTE_ENTRADA")->Value()}});
      if (!m->IsEmpty()) {
        c.loteDesossa.inter = Dia(m->FieldByName("DATA_ABATE"));
        c.sifFrigorifico = m->FieldByName("SIF")->AsString();
      }
    }
    c.numeroNota = f("NOTA_SAIDA")->AsString();
    c.palete = f("ID_PALLET_EXPEDICAO")->AsString();
    c.cnpjDestino = InteiroSafeTrace(f("CNPJ_DESTINO")->AsString(), "cnpjDestino");
    p.caixas.push_back(std::move(c));
    if (!f("ID_TABELA_PCP")->IsNull()) tabelas.push_back(f("ID_TABELA_PCP")->AsFloat());
  }
  return tabelas;
}

std::string Documento(const std::string& xml) {
  return "<?xml version=\"1.0\"?><Envelope><Body>" + xml + "</Body></Envelope>";
}

void ApagaPrimeiro(std::string& texto, const std::string& trecho) {
  if (size_t p = texto.find(trecho); p != std::string::npos) texto.erase(p, trecho.size());
}

void Guarda(const std::string& documento, const std::string& arquivo, std::string& texto) {
  if (!arquivo.empty()) {
    std::filesystem::path caminho(arquivo);
    if (std::filesystem::is_directory(caminho)) caminho /= "XMLEnvioSafeTrace.xml";
    if (std::filesystem::is_directory(caminho.parent_path())) std::ofstream(caminho) << documento;
  }
  texto = documento;
  ApagaPrimeiro(texto, "<Envelope><Body><romaneio>");
  ApagaPrimeiro(texto, "</romaneio></Body></Envelope>");
  ApagaPrimeiro(texto, "<Envelope><Body>");
  ApagaPrimeiro(texto, "</Body></Envelope>");
}

void GravaLinha(const char* consulta, const char* atualiza, const char* insere, const char* chave,
                const char* id, const char* sequencia, const Variant& valor,
                const std::string& xml) {
  Owned<TQuery> q = AbreQuery(consulta, {{chave, valor}});
  if (!q->IsEmpty())
    ExecutaSQL(atualiza, {{"XML_REMESSA", Variant(xml)}, {chave, valor}});
  else
    ExecutaSQL(insere, {{id, Variant(ProximoSequencial(sequencia))},
                        {chave, valor},
                        {"XML_REMESSA", Variant(xml)}});
}

}  // namespace

int64_t InteiroSafeTrace(const std::string& texto, const char* oque) {
  int64_t v = 0;
  if (texto.empty()) return 0;
  if (!TryStrToInt64(texto, v))
    throw Exception("'" + texto + "' não é um número inteiro válido (" + oque + ")");
  return v;
}

std::string PesoSafeTrace(double valor) {
  std::string t = FormatFloat("#,##0.000", valor);
  for (char& c : t) c = c == '.' ? ',' : c == ',' ? '.' : c;
  return Trim(t);
}

std::string MomentoUtcSafeTrace(const TField* campo) {
  if (campo->IsNull()) return {};
  return FormatDateTime("yyyy-mm-dd hh:nn:ss", LocalToUtc(campo->AsDateTime())) + " UTC";
}

std::vector<double> PedidosSafeTrace(double SequencialRomaneio) {
  Owned<TQuery> q = AbreQuery(kSqlPedidos, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio)},
                                            {"SEQUENCIAL_PEDIDO", Variant(0)}});
  std::vector<double> r;
  for (q->First(); !q->Eof(); q->Next())
    r.push_back(q->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
  return r;
}

double IdSafeTrace(double SequencialRomaneio) {
  Owned<TQuery> q =
      AbreQuery(kSqlSafeTrace, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio)}});
  return q->IsEmpty() ? 0 : q->FieldByName("ID_SAFETRACE")->AsFloat();
}

namespace {

// The orders and their boxes behind the romaneio's record.
romaneio CarregaDadosSafeTrace(double SequencialRomaneio, double SequencialPedido) {
  romaneio r;
  Owned<TQuery> modo = AbreQuery(kSqlModo);
  const bool abateProprio = ValorOuZero(modo->FieldByName("QTDE")->Value()) != 0;
  Owned<TQuery> pedidos =
      AbreQuery(kSqlPedidos, {{"SEQUENCIAL_ROMANEIO", Variant(SequencialRomaneio)},
                              {"SEQUENCIAL_PEDIDO", Variant(SequencialPedido)}});
  for (pedidos->First(); !pedidos->Eof(); pedidos->Next()) {
    pedido p;
    p.numeroPedido = FormatFloat("0", pedidos->FieldByName("SEQUENCIAL_PEDIDO")->AsFloat());
    p.sifFrigorifico = pedidos->FieldByName("SIF")->AsString();
    p.emailRetorno = pedidos->FieldByName("DESTINATARIO_SAFE_TRACE")->AsString();
    p.siglaWebService = "SAFETRACE";
    const std::vector<double> tabelas = Caixas(p, abateProprio);
    if (!tabelas.empty()) EntradasSafeTrace(p, tabelas);
    r.pedidos.push_back(std::move(p));
  }
  return r;
}

}  // namespace

romaneio GeraRomaneioSafeTrace(double SequencialRomaneio, double SequencialPedido) {
  try {
    return CarregaDadosSafeTrace(SequencialRomaneio, SequencialPedido);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro na geração dos dados de Integração Safe Trace: ") + e.what());
  }
}

void GeraXMLSafeTrace(const romaneio& Objeto, const std::string& Arquivo, std::string& Texto) {
  std::string xml;
  AdicionaObjetoXML(xml, Objeto);
  Guarda(Documento(xml), Arquivo, Texto);
}

void GeraXMLSafeTrace(const pedido& Objeto, const std::string& Arquivo, std::string& Texto) {
  std::string xml;
  AdicionaObjetoXML(xml, Objeto);
  Guarda(Documento(xml), Arquivo, Texto);
}

void GravaXMLSafeTrace(const romaneio& Romaneio, double SequencialRomaneio) {
  std::string texto;
  try {
    GeraXMLSafeTrace(Romaneio, "", texto);
  } catch (const std::exception& e) {
    throw Exception(
        std::string(
            "Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - ") +
        e.what());
  }
  try {
    // The romaneio's document and its orders' are kept together, or none.
    NaTransacao(*DataModule_Library->Database1, [&] {
      GravaLinha(kSqlSafeTrace, kSqlAtualizaSafeTrace, kSqlInsereSafeTrace, "SEQUENCIAL_ROMANEIO",
                 "ID_SAFETRACE", "VORTA_VEN.SQ_SAFETRACE", Variant(SequencialRomaneio), texto);
      for (const pedido& p : Romaneio.pedidos) {
        std::string documento;
        GeraXMLSafeTrace(p, "", documento);
        GravaLinha(kSqlSafeTracePedido, kSqlAtualizaSafeTracePedido, kSqlInsereSafeTracePedido,
                   "SEQUENCIAL_PEDIDO", "ID_SAFETRACE_PEDIDO", "VORTA_VEN.SQ_SAFETRACE_PEDIDO",
                   Variant(TextoParaValor(p.numeroPedido, 0)), documento);
      }
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string("Erro na gravação do XML de Integração Safe Trace ") + e.what());
  }
}

}  // namespace vorta
