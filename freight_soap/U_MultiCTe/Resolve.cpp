// "Resolve": brings the romaneio up to date with the platform in one run,
// and turns each authorised CT-e not yet registered into an incoming note.
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "freight_soap/Contratos/Catalogo.h"
#include "freight_soap/U_MultiCTe.h"
#include "freight_soap/U_MultiCTe/Comum.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

const char* const kSqlChaveRegistrada = R"sql(
SELECT COUNT(*) QTD
  FROM VORTA_FIS.MDE_CONSULTARETORNO M
 WHERE M.CHAVE = :CHAVE
)sql";

const char* const kSqlRegistraCTe = R"sql(
INSERT INTO VORTA_FIS.MDE_CONSULTARETORNO
  (ID_MDECONSULTARETORNO, CHAVE, CODIGO_EMPRESA, DHEMI, TIPO_CONSULTA, SERIE, NNF, SITUACAO_NFE,
   VALOR_TOTAL, CNPJ_EMITENTE, NOME_EMITENTE, CIENCIAOPERACAO_CONFIRMADA, XML_DOWNLOAD,
   XML_EXPORTADO, ARQUIVO_XML_INVALIDO, CHAVE_IMPORTADAMANUAL, WEBSERVICE_RETORNO,
   DATA_HORA_CRIACAO)
VALUES
  (VORTA_FIS.SQ_MDE_CONSULTARETORNO.NEXTVAL, :CHAVE, :CODIGO_EMPRESA, :DHEMI, 'CTE', :SERIE,
   :NNF, :SITUACAO_NFE, :VALOR_TOTAL, :CNPJ_EMITENTE, :NOME_EMITENTE, 'S', 'S', 'S', 'N', 'N',
   'Inserção Multi Cte', SYSDATE)
)sql";

const char* const kSemImpostoAutomatico =
    "É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte";

// Why the run stops before importing a CT-e: recorded on the order, and the
// run ends there.
class ParadaResolve : public Exception {
 public:
  using Exception::Exception;
};

std::string TextoResolve(TQuery* q, const char* campo) { return q->FieldByName(campo)->AsString(); }

}  // namespace

void TF_MultiCTe::ImportaCTe(const Variant& pedido, const std::string& chave) {
  exibirLog("Iniciando importação da Nota Fiscal de Entrada.", clBlack);
  exibirLog(" ", clBlack);
  GravaLogErroMultiCTE(pedido, "");
  const Variant inicio = ValorConfiguracao("INICIO_IMPOSTO_ENTRADA_AUTO");
  if (inicio.IsNull()) throw ParadaResolve(kSemImpostoAutomatico);
  if (DateOf(Q_NotasFiscais->FieldByName("CTE_DATA_EMISSAO")->AsDateTime()) <
      DateOf(inicio.AsDateTime()))
    throw ParadaResolve(
        "Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto "
        "Automático");
  Q_ParametroMultiCte->Close();
  Q_ParametroMultiCte->ParamByName("CODIGO_EMPRESA")
      .SetValue(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->Value());
  Q_ParametroMultiCte->Open();
  auto parametro = [this](const char* campo) {
    return Q_ParametroMultiCte->IsEmpty()
               ? 0.0
               : ValorOuZero(Q_ParametroMultiCte->FieldByName(campo)->Value());
  };
  id_categoria_MultiCTe = parametro("MULTICTE_CATEGORIA");
  if (id_categoria_MultiCTe == 0)
    throw ParadaResolve(
        std::string("Não foi configurado uma \"Categoria de Entrada\" para a importação "
                    "do Multi Cte!\r") +
        "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria "
        "CTe\".");
  if (parametro("MULTICTE_CONTA_CONTABIL") == 0)
    throw ParadaResolve(
        std::string("Não foi configurado uma \"Conta Contábil\" para a importação do "
                    "Multi Cte!\r") +
        "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
        "Financeira -> \"Conta Contábil\".");
  if (parametro("POSSUI_CENTRO_CUSTO") == 1 && parametro("MULTICTE_OBJETO_CUSTO") == 0)
    throw ParadaResolve(
        std::string("Não foi configurado um \"Objeto de Custo\" para a importação do "
                    "Multi Cte!\r") +
        "Verifique em: Parâmetros Módulo de Vendas -> Aba \"Multi CTe\" -> Distribuição "
        "Financeira -> \"Objeto de Custo\".");
  bool gravada = false;
  notaGravada_ = [&] { gravada = true; };
  ScopeExit esquece([this] { notaGravada_ = nullptr; });
  ImportaXmlMultiCTE(Q_Romaneio->FieldByName("CODIGO_EMPRESA")->Value(), chave,
                     TextoResolve(Q_NotasFiscais, "NUMERO_DOCUMENTO"));
  // A mapping screen that stopped short of its save wrote nothing.
  if (!gravada)
    throw Exception("Nota Fiscal de Entrada não gerada para a Chave de Acesso: " + chave);
}

void TF_MultiCTe::btnResolveNFeClick(TObject*) {
  if (!btnResolveNFe->Enabled()) return;
  try {
    // Phase 1: the platform's side.
    try {
      if (TextoResolve(Q_Romaneio, "SITUACAO_CANCELAMENTO") == "E") {
        ConsultaCancelamentoCarga(Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value());
      } else {
        Q_NotasFiscais->Close();
        Q_NotasFiscais->Open();
        std::vector<std::vector<Variant>> pendentes;
        for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
          const std::string s = TextoResolve(Q_NotasFiscais, "SITUACAO");
          if ((s != "A" && s != "T") ||
              ValorOuZero(Q_NotasFiscais->FieldByName("INTEGRADO")->Value()) != 0)
            continue;
          pendentes.push_back({Q_NotasFiscais->FieldByName("SEQUENCIAL_PEDIDO")->Value(),
                               Q_NotasFiscais->FieldByName("ID_NOTA_FISCAL")->Value(),
                               Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO_CARGA")->Value(),
                               Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO")->Value()});
        }
        for (const auto& n : pendentes) {
          const std::string token = EnviaXMLNFe(n[0], n[1]);
          auto protocolo = NovoContrato("NFe", "Protocolos4");
          protocolo->SetInteiro("protocoloIntegracaoCarga", ProtocoloDe(n[2]));
          protocolo->SetInteiro("protocoloIntegracaoPedido", ProtocoloDe(n[3]));
          IntegraNotaFiscal(*protocolo, token, n[0]);
        }
        BuscaCTesCarga();
        BuscaMDFesCarga();
      }
    } catch (const std::exception& e) {
      LogErro("Erro ao resolver a Carga. (", e);
    }

    // Phase 2: each authorised CT-e not yet registered becomes an incoming
    // note. The CT-e is registered before the attempt, so this screen tries
    // it once: one that fails leaves no note, its order's row and the panel
    // tell why, and the incoming-note screens list it for the clerk. The
    // note, items, taxes and payables are saved in one transaction; the
    // note's closing follows in one of its own: a note it leaves open is
    // whole and waits for the clerk.
    Q_NotasFiscais->Close();
    Q_NotasFiscais->Open();
    for (Q_NotasFiscais->First(); !Q_NotasFiscais->Eof(); Q_NotasFiscais->Next()) {
      const std::string s = TextoResolve(Q_NotasFiscais, "SITUACAO");
      if ((s != "A" && s != "T") || TextoResolve(Q_NotasFiscais, "CTE_SITUACAO") != "A") continue;
      const std::string chave = TextoResolve(Q_NotasFiscais, "CTE_CHAVE_ACESSO");
      if (ValorOuZero(
              AbreQuery(kSqlChaveRegistrada, {{"CHAVE", Variant(chave)}})->Fields(0)->Value()) > 0)
        continue;
      const Variant pedido = Q_NotasFiscais->FieldByName("PROTOCOLO_INTEGRACAO")->Value();
      const std::string numero = TextoResolve(Q_NotasFiscais, "CTE_NUMERO");
      // Written after the rollback, so that the order keeps why.
      auto registraFalha = [&](const std::string& mensagem) {
        try {
          GravaLogErroMultiCTE(pedido, mensagem);
        } catch (const std::exception& e) {
          LogErro("Erro ao gravar o motivo da falha do CTe " + numero + ". (", e);
        }
      };
      try {
        ExecutaSQL(kSqlRegistraCTe,
                   {{"CHAVE", Variant(chave)},
                    {"CODIGO_EMPRESA", Q_NotasFiscais->FieldByName("CODIGO_EMPRESA")->Value()},
                    {"DHEMI", Q_NotasFiscais->FieldByName("CTE_DATA_EMISSAO")->Value()},
                    {"SERIE", Variant(TextoResolve(Q_NotasFiscais, "CTE_SERIE"))},
                    {"NNF", Variant(numero)},
                    {"SITUACAO_NFE", Variant(TextoResolve(Q_NotasFiscais, "CTE_SITUACAO"))},
                    {"VALOR_TOTAL", Q_NotasFiscais->FieldByName("VALOR_TOTAL")->Value()},
                    {"CNPJ_EMITENTE", Variant(TextoResolve(Q_Remetente, "CNPJ_CPF"))},
                    {"NOME_EMITENTE", Variant(TextoResolve(Q_Remetente, "RAZAO_SOCIAL"))}});
      } catch (const std::exception& e) {
        registraFalha(e.what());
        exibirLog("CTe " + numero + ": " + e.what(), clRed);
        exibirLog(" ", clBlack);
        continue;
      }
      try {
        ImportaCTe(pedido, chave);
        exibirLog("Nota Fiscal de Entrada importada com sucesso.", clGreen);
        exibirLog(" ", clBlack);
      } catch (const ParadaResolve& e) {
        registraFalha(e.Message());
        exibirLog("CTe " + numero + ": " + e.Message(), clRed);
        exibirLog(" ", clBlack);
        break;
      } catch (const std::exception& e) {
        registraFalha(e.what());
        exibirLog("Houveram inconsistências na importação da Nota Fiscal de Entrada.", clRed);
        exibirLog("CTe " + numero + ": " + e.what(), clRed);
        exibirLog(" ", clBlack);
      }
    }
  } catch (...) {
    AtualizaSituacaoCarga(Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value());
    B_LocalizaClick(B_Localiza);
    throw;
  }
  AtualizaSituacaoCarga(Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value());
  B_LocalizaClick(B_Localiza);
}

}  // namespace vorta
