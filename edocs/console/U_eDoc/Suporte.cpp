// Small routines the document kinds share: the communication panel, texts
// of the manager, the database side of a cancellation, technical-note dates,
// the manager's numbering and taxable-unit settings, one-question lookups
// and the user's printer preference.
#include "edocs/console/U_eDoc.h"
#include "edocs/printing/U_ImprimeDocumento.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasMensagemErro.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "integrations/webhooks/Webhooks.API.Reclassificacao.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

const char* const kGravaTX2 = R"sql(
UPDATE VORTA_NFE.NOTA_FISCAL SET ARQUIVO_TX2 = :ARQUIVO WHERE ID_NOTA_FISCAL = :ID_NOTA
)sql";

// Both calls travel in one block, so the user is set in the same database session that runs the
// cancellation.
const char* const kCancelarNFe = R"sql(
BEGIN
  VORTA.PKG_VORTA.SET_USUARIO(:USUARIO);
  VORTA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(:ID_NOTA_FISCAL, :REIMPRIME_NOTA, :JUSTIFICATIVA,
                                         :DATA_CANCELAMENTO, :MOTIVO_CANCELAMENTO,
                                         :ID_RECEPCAO_FISICA, :SEQUENCIA_PEDIDO_DESTINO);
END;
)sql";

const char* const kDataVigencia = R"sql(
SELECT VORTA_PDV.DATAVIGENCIANOTATECNICA(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, :VERSAO,
                                         :AMBIENTE) DATA_VIGENCIA
  FROM DUAL
)sql";

// Whether a selected note has an item sold in a unit other than its taxable one.
const char* const kUnidadeTributada = R"sql(
SELECT COUNT(*) QUANTIDADE
  FROM VORTA_NFE.VW_ITEM_NFE2 I
 WHERE I.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NVL(I.UNIDADE, ' ') <> NVL(I.UNIDADE_TRIBUTAVEL, ' ')
)sql";

// The join drops a note that has no row in the view, and atualizarNumeroNota then changes nothing.
const char* const kNumeroNota = R"sql(
SELECT V.NUMERO_DOCUMENTO, V.SERIE, NF.CHAVE_ACESSO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V
 WHERE V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NF.ID_NOTA_FISCAL = :ID_NOTA
)sql";

// Only the existence of a row matters, hence the constant 1 in place of a column.
const char* const kBoletimOcorrencia = R"sql(
SELECT 1
  FROM VORTA_MAT.NOTA_SAIDA N, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B
 WHERE N.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND N.ID_NOTA_FISCAL = :ID_NFE
)sql";

// Lists titles that have no settlement date. It reads the notes under key 9, not key 1, so
// selecionarNFe does not prepare it.
const char* const kTitulosAbertos = R"sql(
SELECT RR.SEQUENCIAL_TITULO_RECEBER, RR.DATA_BAIXA
  FROM VORTA_FIN.TITULO_RECEBER RR, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R
 WHERE R.SEQUENCIAL_TITULO_RECEBER = RR.SEQUENCIAL_TITULO_RECEBER
   AND RR.DATA_BAIXA IS NULL
   AND R.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 9)
)sql";

// A manifest stored without a model code is read as '58', so MODELO is never null in a returned
// row.
const char* const kEmpresaModeloMDFe = R"sql(
SELECT T.CODIGO_EMPRESA, NVL(T.MODELO_CODIGO_DOCUMENTO, '58') MODELO
  FROM VORTA_FIS.MDFE T
 WHERE T.ID_MDFE = :P_ID_MDFE
)sql";

// The category links the note to the value. A note with no category matches no row, and the lookup
// then returns an empty text.
const char* const kCnpjIntermediador = R"sql(
SELECT C.CNPJ_INTERMEDIADOR
  FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_NFE.NOTA_FISCAL NOTA_FISCAL
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_FISCAL.CATEGORIA
   AND NOTA_FISCAL.ID_NOTA_FISCAL = :ID_NOTA
)sql";

const char* const kPerfilIntermediador = R"sql(
SELECT C.IDENTIFICACAO_PERFIL
  FROM VORTA_VEN.CATEGORIA_PEDIDO C, VORTA_NFE.NOTA_FISCAL NOTA
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA.CATEGORIA
   AND NOTA.ID_NOTA_FISCAL = :ID_NOTA
)sql";

const char* const kEmpresaNotaFiscal = R"sql(
SELECT CODIGO_EMPRESA FROM VORTA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA
)sql";

const char* const kDescricaoSituacao = R"sql(
SELECT SUBSTR(VORTA_NFE.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) DESCRICAO FROM DUAL
)sql";

// A romaneio with several selected notes appears once, and notes without a romaneio are left out.
const char* const kRomaneiosSelecionados = R"sql(
SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO
  FROM VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL
 ORDER BY 1
)sql";

// USER is the Oracle login of the session. Both sides are put in upper case, so the case stored in
// USERNAME does not matter.
const char* const kEntidadeUsuario = R"sql(
SELECT F.ID_ENTIDADE FROM VORTA_RH.FUNCIONARIO F WHERE UPPER(F.USERNAME) = UPPER(TRIM(USER))
)sql";

// The single text of a one-column lookup; empty without a row or value.
std::string Texto(const char* sql, const std::vector<std::pair<std::string, Variant>>& parametros) {
  // An absent row and a null value give the same empty text, so callers cannot tell them apart.
  Owned<TQuery> q = AbreQuery(sql, parametros);
  return q->IsEmpty() || q->Fields(0)->IsNull() ? std::string() : q->Fields(0)->AsString();
}

}  // namespace

// ---- manager communication ----------------------------------------------------------

void TF_eDoc::exibirFalhaComunicacao(bool exibir, const std::string& texto) {
  // The panel stands in the manager group's place only: what needs no
  // manager (the documents, the observations, the log) stays at hand, and
  // the operations that do refuse on their own.
  pnlStatusComunicacaoManager->SetVisible(exibir);
  // A text of 100 characters or more is cut to a summary and shown small. One of up to 99 is shown
  // large, with two blank lines above it to bring it down in the panel.
  if (Length(texto) > 99) {
    MemoMensagemFalhaComunicacao->SetText(ResumoTexto(texto, 500));
    MemoMensagemFalhaComunicacao->Tag = 8;  // left-aligned, size 8, regular
  } else {
    MemoMensagemFalhaComunicacao->SetText("\r\n\r\n" + texto);
    MemoMensagemFalhaComunicacao->Tag = 12;  // centred, size 12, bold
  }
  // The group and the panel are always set to opposite visibility, so one replaces the other.
  GroupGerenciador->SetVisible(!exibir);
}

bool TF_eDoc::verificarCertificadoVencido(const std::string& texto) {
  const std::string marca = "CERTIFICADO VENCIDO EM";
  // The search runs on an upper-case copy, while the message is taken from the original text and
  // keeps its own letter case.
  int p = Pos(marca, AnsiUpperCase(texto));
  if (p > 0) {
    // The mark has 22 characters, so the 43 copied leave 21 for what follows it, which is where
    // the expiry date is read from.
    exibirFalhaComunicacao(true, "Atenção! " + Copy(texto, p, 43));
    return true;
  }
  // A text without the mark also hides the panel, including one raised earlier for another reason.
  // Callers that want to keep a failure on screen must not call this afterwards.
  exibirFalhaComunicacao(false, "");
  return false;
}

// ---- manager texts ------------------------------------------------------------------

void TF_eDoc::gravarArquivoTX2(const TNFe& nota) {
  try {
    std::string texto;
    // Each line gets a line break, the last one included.
    for (const std::string& linha : nota.NFe) texto += linha + "\r\n";
    // The update runs in a transaction of its own, and a failure here is dropped by the handler
    // below.
    NaTransacao(*DataModule_Library->Database1, [&] {
      ExecutaSQL(kGravaTX2, {{"ARQUIVO", Variant(texto)}, {"ID_NOTA", Variant(nota.id_nota)}});
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    // The copy of the text is kept for support only; the send goes on without it.
  }
}

std::string TF_eDoc::extrairXMLProcessado(const std::string& texto) {
  // The closing tag depends on the visible page, not on the text. The method must therefore be
  // called while the page of the document is still active.
  const std::string fecho = abaCTeAtiva() ? "</cteProc>" : "</nfeProc>";
  // The first nine characters are left out before the search, so the positions below count from
  // the tenth.
  std::string xml = Copy(texto, 10, Length(texto));
  int p = Pos(fecho, xml);
  // Copies up to and including the closing tag. The tag has 10 characters, so found at position
  // 201 it gives 201 + 10 - 1 = 210 characters. Without the tag the result is empty, which tells
  // the caller that no processed XML came back.
  return p == 0 ? std::string() : Copy(xml, 1, p + Length(fecho) - 1);
}

bool TF_eDoc::verificarServicoParalisado(const std::string& texto) {
  const std::string t = AnsiUpperCase(texto);
  // The code alone is not enough: the word must be present too, in any letter case. 108 is tested
  // first, so a text holding both codes is logged as a momentary stop.
  if (Pos("108", t) > 0 && Pos("PARALISADO", t) > 0) {
    exibirLog("SEFAZ: Serviço paralizado Momentaneamente", clRed);
    return true;
  }
  if (Pos("109", t) > 0 && Pos("PARALISADO", t) > 0) {
    exibirLog("SEFAZ: Serviço paralizado sem Previsão", clRed);
    return true;
  }
  return false;
}

// ---- cancellation in the database -------------------------------------------------------

std::string TF_eDoc::justificativaCancelamento(double idNotaFiscal) {
  // The dialog's text comes first, then the one stored for the note, then a fixed sentence, so the
  // result is never empty unless the stored text is. Trim serves only for the test, and the
  // dialog's text is returned as typed.
  if (!Trim(Cancelamento.justificativa).empty()) return Cancelamento.justificativa;
  Q_cancelamento->Close();
  Q_cancelamento->ParamByName("ID_NOTA_FISCAL").SetValue(Variant(idNotaFiscal));
  Q_cancelamento->Open();
  TField* guardada = Q_cancelamento->FieldByName("JUSTIFICATIVA_CANCELAMENTO");
  return !Q_cancelamento->IsEmpty() && !guardada->IsNull()
             ? guardada->AsString()
             : std::string("Erro na Digitação da Nota Fiscal");
}

void TF_eDoc::cancelarNFeBanco(double idNotaFiscal, const std::string& dataCancelamento) {
  // Read outside the try below, so an error in this query reaches the caller without being
  // translated.
  const std::string justificativa = justificativaCancelamento(idNotaFiscal);
  // The reception and destination order come from the dialog, or from the
  // selected note when the dialog had none.
  auto escolhido = [this](double guardado, const char* campo) -> Variant {
    // This value is used only when the dialog gave none. With 0 in the dialog and 35 on the note
    // the result is 35, and with 0 in both it is an empty Variant, which goes to the database as
    // null instead of a zero id.
    double daSelecao = Q_NFeSelecionada->Active() && !Q_NFeSelecionada->IsEmpty()
                           ? ValorOuZero(Q_NFeSelecionada->FieldByName(campo)->Value())
                           : 0;
    if (guardado >= 1) return Variant(guardado);
    if (daSelecao >= 1) return Variant(daSelecao);
    return Variant();
  };
  try {
    const Variant recepcao = escolhido(Cancelamento.id_recepcao_produto, "ID_RECEPCAO_PRODUTO");
    const Variant destino =
        escolhido(Cancelamento.sequencial_pedido_destino, "SEQUENCIAL_PEDIDO_DESTINO");
    // Nothing in this method opens a transaction, so a caller that needs one around the
    // cancellation has to provide it.
    ExecutaSQL(kCancelarNFe, {{"USUARIO", Variant(UsuarioAtual())},
                              {"ID_NOTA_FISCAL", Variant(idNotaFiscal)},
                              {"REIMPRIME_NOTA", Variant(Cancelamento.reimprime)},
                              {"JUSTIFICATIVA", Variant(justificativa)},
                              {"DATA_CANCELAMENTO", Variant(dataCancelamento)},
                              {"MOTIVO_CANCELAMENTO", Variant(Cancelamento.motivo)},
                              {"ID_RECEPCAO_FISICA", recepcao},
                              {"SEQUENCIA_PEDIDO_DESTINO", destino}});
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The database text is replaced by its translated message, and the original exception type is
    // lost. Callers can only rely on catching Exception.
    throw Exception(TraduzMensagemErro(e.what()));
  }
}

// ---- technical notes and manager settings --------------------------------------------------

std::string TF_eDoc::ambienteAtual() {
  std::string ambiente = Trim(lblAmbiente->Caption);
  // Only the first letter is used: a label "Homologação" gives "H". An empty label counts as "P".
  return ambiente.empty() ? "P" : AnsiUpperCase(Copy(ambiente, 1, 1));
}

Variant TF_eDoc::lerDataVigenciaNotaTecnica(const std::string& codigo, const std::string& modelo,
                                            const std::string& ambiente, const std::string& versao,
                                            double empresa) {
  Owned<TQuery> q = AbreQuery(kDataVigencia, {{"CODTECNICO", Variant(codigo)},
                                              {"EMPRESA", Variant(empresa)},
                                              {"MODELO_DOCUMENTO", Variant(modelo)},
                                              {"VERSAO", Variant(versao)},
                                              {"AMBIENTE", Variant(ambiente)}});
  // The query selects from DUAL and so returns one row. An unknown note shows up as a null value,
  // not as an empty result.
  return q->FieldByName("DATA_VIGENCIA")->Value();
}

TDateTime TF_eDoc::dataVigenciaNotaTecnica(const std::string& codigo, const std::string& versao,
                                           double idMdfe) {
  double empresa = 0;
  std::string modelo;
  // An unknown manifest and a null date both produce the same fallback date, which
  // notaTecnicaVigente reads as "no date". The two places must keep the same value.
  if (!buscarEmpresaModeloMDFe(idMdfe, empresa, modelo)) return EncodeDate(2021, 1, 1);
  Variant data = lerDataVigenciaNotaTecnica(codigo, modelo, ambienteAtual(), versao, empresa);
  return data.IsNull() ? EncodeDate(2021, 1, 1) : TDateTime(data.AsFloat());
}

bool TF_eDoc::notaTecnicaVigente(const std::string& codigo, const std::string& versao,
                                 double idMdfe) {
  TDateTime data = dataVigenciaNotaTecnica(codigo, versao, idMdfe);
  // The comparison with the fallback date is strict, so a missing date is never in force. A later
  // date counts from its own moment on. The server's clock is used, so a wrong clock on the
  // workstation changes nothing.
  return data > EncodeDate(2021, 1, 1) && data <= DataHoraServidor();
}

std::string TF_eDoc::consultarNumeracaoAutomatica(const std::string& tipo) {
  const std::string t = UpperCase(tipo);
  // Only these four names may become part of the request path. Anything else returns an empty text
  // without calling the manager.
  if (t != "NFCE" && t != "NFE" && t != "MDFE" && t != "CTE") return {};
  std::string resposta = Manager.Get("/ManagerAPIWeb/" + LowerCase(t) + "/modo?GetConfig=1");
  TStrings linhas;
  linhas.SetText(resposta);
  // The answer is read as lines of name=value.
  return Trim(linhas.Value("NumeroAutomatico"));
}

std::string TF_eDoc::configurarUnidadeTributada() {
  Owned<TQuery> q = AbreQuery(kUnidadeTributada);
  // "1" means that at least one selected note has an item whose two units differ. The count reads
  // key 1, so the selection must be stored before this call.
  std::string digito = ValorOuZero(q->FieldByName("QUANTIDADE")->Value()) > 0 ? "1" : "0";
  if (BuscaNomeInstalacao() == "SABREKBEEF") digito = "1";
  // validaException checks the manager's answer, so the digit is returned only when the setting
  // was not refused by an exception.
  Manager.validaException(
      Manager.Get("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=" + digito));
  return digito;
}

// Reads the number, series and access key from the database again and copies them to the rows on
// screen.
void TF_eDoc::atualizarNumeroNota(TQuery* lista) {
  Owned<TQuery> q =
      AbreQuery(kNumeroNota, {{"ID_NOTA", lista->FieldByName("ID_NOTA_FISCAL")->Value()}});
  if (q->IsEmpty()) return;
  auto copia = [&](TDataSet* destino) {
    destino->Edit();
    destino->FieldByName("NUMERO_DOCUMENTO")->SetValue(q->FieldByName("NUMERO_DOCUMENTO")->Value());
    destino->FieldByName("SERIE")->SetValue(q->FieldByName("SERIE")->Value());
    destino->FieldByName("CHAVE_ACESSO")->SetValue(q->FieldByName("CHAVE_ACESSO")->Value());
    destino->Post();
  };
  TQuery* pagina = queryAtiva();
  // The page's row is updated only when it belongs to another query, so the same row is not
  // written twice. Locate moves the page's cursor to the note, and a note that is not listed there
  // is passed over.
  if (pagina && pagina != lista && pagina->Active() &&
      pagina->Locate("ID_NOTA_FISCAL", lista->FieldByName("ID_NOTA_FISCAL")->Value()))
    copia(pagina);
  // A read-only selection query is left as it is, since Edit would fail on it.
  if (lista->CanModify()) copia(lista);
  Application().ProcessMessages();
}

void TF_eDoc::validarSeriePessoaFisica(const std::string& serie, bool pessoaFisica) {
  if (!pessoaFisica) return;
  // A text that is not a number becomes 0 and falls outside the range. " 925 " is accepted as 925,
  // while "A1" and an empty series are refused.
  int numero = StrToIntDef(Trim(serie), 0);
  if (numero < 920 || numero > 969)
    throw Exception("Atenção! Série " + serie +
                    " não permitida para emitente Pessoa Física. Para este tipo de emitente "
                    "utilize série entre 920 e 969");
}

// ---- one-question lookups ------------------------------------------------------------------

bool TF_eDoc::VerificaBO(int ID_NFe) {
  return !AbreQuery(kBoletimOcorrencia, {{"ID_NFE", Variant(ID_NFe)}})->IsEmpty();
}

// True means that no open title was found. An empty key 9 gives the same answer, so the caller
// must store the notes there first.
bool TF_eDoc::titulosReceberBaixados() { return AbreQuery(kTitulosAbertos)->IsEmpty(); }

// Both output values are written in every case, 0 and an empty text when the manifest does not
// exist, so nothing from an earlier call remains in them. The result tells whether it was found.
bool TF_eDoc::buscarEmpresaModeloMDFe(double idMdfe, double& empresa, std::string& modelo) {
  Owned<TQuery> q = AbreQuery(kEmpresaModeloMDFe, {{"P_ID_MDFE", Variant(idMdfe)}});
  empresa = q->IsEmpty() ? 0 : ValorOuZero(q->FieldByName("CODIGO_EMPRESA")->Value());
  modelo = q->IsEmpty() ? std::string() : q->FieldByName("MODELO")->AsString();
  return !q->IsEmpty();
}

std::string TF_eDoc::impressoraEdocSelecionada() {
  if (CheckUtilizaImpressaoEdoc->Checked() && ComboBoxImpressoras->ItemIndex() > 0)
    return ComboBoxImpressoras->Text();
  return {};
}

bool TF_eDoc::romaneioPossuiItemReclassificado(double sequencialRomaneio) {
  return RomaneioPossuiReclassificacao(sequencialRomaneio);
}

std::string TF_eDoc::cnpjIntermediadorNFe(double idNota) {
  return Texto(kCnpjIntermediador, {{"ID_NOTA", Variant(idNota)}});
}

std::string TF_eDoc::perfilIntermediadorNFe(double idNota) {
  return Texto(kPerfilIntermediador, {{"ID_NOTA", Variant(idNota)}});
}

double TF_eDoc::empresaNotaFiscal(double idNota) {
  Owned<TQuery> q = AbreQuery(kEmpresaNotaFiscal, {{"NOTA", Variant(idNota)}});
  // Returns 0 when the note does not exist or has no company.
  return q->IsEmpty() ? 0 : ValorOuZero(q->Fields(0)->Value());
}

std::string TF_eDoc::descricaoSituacao(const std::string& situacao) {
  return Texto(kDescricaoSituacao, {{"SITUACAO", Variant(situacao)}});
}

// ---- small handlers ------------------------------------------------------------------------

void TF_eDoc::btnTermoCompromissoClick(TObject*) {
  // Opened on first use, with the company of the visible page's current row, or with a null
  // company when the page has no rows. Later clicks use the query already open.
  if (!Q_ParametrosVendas->Active()) {
    TQuery* q = queryAtiva();
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")
        .SetValue(q && q->Active() && !q->IsEmpty() ? q->FieldByName("CODIGO_EMPRESA")->Value()
                                                    : Variant());
    Q_ParametrosVendas->Open();
  }
  if (Q_ParametrosVendas->IsEmpty() ||
      Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->IsNull())
    Recusa(
        "É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba Faturamento. Verifique!");
  // Called for its effect on key 1, which kRomaneiosSelecionados reads next. The returned query is
  // not needed here.
  selecionarNFe();
  std::string romaneios;
  // Several romaneios go into one parameter, one per line: 12 and 15 become "12\r\n15". Selected
  // notes without any romaneio leave the text empty, and nothing is printed.
  for (Owned<TQuery> q = AbreQuery(kRomaneiosSelecionados); !q->Eof(); q->Next())
    romaneios += (romaneios.empty() ? "" : "\r\n") + q->Fields(0)->AsString();
  if (romaneios.empty()) return;
  Owned<TF_ImprimeDocumento> documento(
      make<TF_ImprimeDocumento>(&Application(), "F_ImprimeDocumento"));
  documento->ImprimeDocumentoSemTela(
      static_cast<int>(
          ValorOuZero(Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->Value())),
      {{"SEQUENCIAL_ROMANEIO", Variant(romaneios)}}, documento->B_Visualiza);
}

void TF_eDoc::btnExportaRomaneioExcelClick(TObject*) {
  if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) ExportaGridExcel(cxGrid2);
}

void TF_eDoc::CopiarChaveAcesso1Click(TObject*) {
  if (Q_NFe->Active() && !Q_NFe->IsEmpty())
    Clipboard().AsText = Q_NFe->FieldByName("CHAVE_ACESSO")->AsString();
}

// ---- printer preference ----------------------------------------------------------------------

void TF_eDoc::carregarPreferenciaImpressao() {
  ComboBoxImpressoras->Items.Clear();
  Owned<TQuery> entidade = AbreQuery(kEntidadeUsuario);
  // 0 records that the login has no employee entry, and gravarPreferenciaImpressao refuses to save
  // in that case.
  idEntidadeUsuario_ = entidade->IsEmpty() ? 0 : ValorOuZero(entidade->Fields(0)->Value());
  Q_UsuarioPreferencias->Close();
  Q_UsuarioPreferencias->ParamByName("ID_ENTIDADE").SetValue(Variant(idEntidadeUsuario_));
  Q_UsuarioPreferencias->Open();
  const bool usa =
      !Q_UsuarioPreferencias->IsEmpty() &&
      ValorOuZero(Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->Value()) != 0;
  // A user with no stored preference is treated like one who turned the option off.
  if (!usa) {
    CheckUtilizaImpressaoEdoc->SetChecked(false);
    ComboBoxImpressoras->SetVisible(false);
    return;
  }
  CheckUtilizaImpressaoEdoc->SetChecked(true);
  // The handler is called directly to fill and show the list, so this does not depend on
  // SetChecked raising a click. It needs Q_UsuarioPreferencias open, hence its place after the
  // query.
  CheckUtilizaImpressaoEdocClick(CheckUtilizaImpressaoEdoc);
}

void TF_eDoc::CheckUtilizaImpressaoEdocClick(TObject*) {
  if (CheckUtilizaImpressaoEdoc->Checked()) {
    ComboBoxImpressoras->SetVisible(true);
    std::string atual = Q_UsuarioPreferencias->Active() && !Q_UsuarioPreferencias->IsEmpty()
                            ? Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->AsString()
                            : std::string();
    // The printers offered come from the general parameters, and the user's stored printer only
    // decides which of them is selected.
    preencherImpressoras(Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                             ? Q_Parametros->FieldByName("IMPRESSORAS_EDOC")->AsString()
                             : std::string(),
                         atual);
  } else {
    ComboBoxImpressoras->Items.Clear();
    ComboBoxImpressoras->SetVisible(false);
  }
}

// Blank entries are dropped: "A; ;B" gives two items, and with "B" as the current printer index 1
// is selected. A printer no longer on the list falls back to the first item, and an empty list
// selects nothing.
void TF_eDoc::preencherImpressoras(const std::string& lista, const std::string& atual) {
  ComboBoxImpressoras->Items.Clear();
  for (const std::string& parte : SeparaTexto(lista, ";"))
    if (!Trim(parte).empty()) ComboBoxImpressoras->Items.Add(Trim(parte));
  int indice = 0;
  for (int i = 0; i < ComboBoxImpressoras->Items.Count(); ++i)
    if (ComboBoxImpressoras->Items[i] == atual) indice = i;
  ComboBoxImpressoras->SetItemIndex(ComboBoxImpressoras->Items.Count() > 0 ? indice : -1);
}

void TF_eDoc::gravarPreferenciaImpressao() {
  // Without an open query or a known user there is no record to attach the choice to, so nothing
  // is saved.
  if (!Q_UsuarioPreferencias->Active() || idEntidadeUsuario_ == 0) return;
  try {
    const bool usa = CheckUtilizaImpressaoEdoc->Checked();
    const std::string impressora = usa ? ComboBoxImpressoras->Text() : std::string();
    // The first save creates the record with a new sequence number, and later ones change the same
    // record.
    if (Q_UsuarioPreferencias->IsEmpty()) {
      Q_UsuarioPreferencias->Insert();
      Q_UsuarioPreferencias->FieldByName("ID_USUARIO_PREFERENCIAS")
          ->SetValue(Variant(ProximoSequencial("VORTA.SQ_USUARIO_PREFERENCIAS")));
    } else {
      Q_UsuarioPreferencias->Edit();
    }
    Q_UsuarioPreferencias->FieldByName("UTILIZA_IMPRESSAO_EDOC")->SetValue(Variant(usa ? 1 : 0));
    // Turning the option off clears the stored printer. When it is on but no printer is selected,
    // for example because the list was empty, the stored one is kept.
    if (!usa || !impressora.empty())
      Q_UsuarioPreferencias->FieldByName("IMPRESSORA")->SetValue(Variant(impressora));
    Q_UsuarioPreferencias->FieldByName("ID_ENTIDADE")->SetValue(Variant(idEntidadeUsuario_));
    Q_UsuarioPreferencias->Post();
    // Post only keeps the change in the dataset, and ApplyUpdates sends it to the database within
    // the transaction. CommitUpdates clears the pending changes afterwards, so it must not run
    // before the transaction has succeeded.
    NaTransacao(*DataModule_Library->Database1, [&] { Q_UsuarioPreferencias->ApplyUpdates(); });
    Q_UsuarioPreferencias->CommitUpdates();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The console still closes, but the clerk is told the choice was not
    // kept, with the database's reason.
    Q_UsuarioPreferencias->CancelUpdates();
    Application().HandleException(this, e);
  }
}

}  // namespace vorta

namespace vorta {

// Every field is replaced on each call, so no answer from an earlier cancellation remains.
// cancelarNFeBanco reads them later, together with justificativaCancelamento.
void TF_eDoc::dadosCancelamento(const std::string& justificativa, const std::string& motivo,
                                const std::string& reimprime, double id_recepcao_produto,
                                double sequencial_pedido_destino, bool cancelamento_nota) {
  Cancelamento.justificativa = justificativa;
  Cancelamento.motivo = motivo;
  Cancelamento.reimprime = reimprime;
  Cancelamento.id_recepcao_produto = id_recepcao_produto;
  Cancelamento.sequencial_pedido_destino = sequencial_pedido_destino;
  Cancelamento.cancelamento_nota = cancelamento_nota;
  // Leaving the dialog hands its answer over too, but cancels nothing.
  Cancelamento.confirmado = cancelamento_nota;
}

void TF_eDoc::avisarResultadoImpressao(bool impresso,
                                       const std::vector<std::string>& naoImpressos) {
  // With no document left out, the notice appears only if something was printed. Nothing printed
  // and nothing left out gives no message at all.
  if (naoImpressos.empty()) {
    if (impresso) MessageDlg("Documentos impressos na impressora padrão!", mtInformation, {mbOK});
    return;
  }
  std::string lista;
  // The comma goes before each item except the first, so 10 and 11 read "10, 11".
  for (const std::string& n : naoImpressos) lista += (lista.empty() ? "" : ", ") + n;
  std::string texto = "Os Documentos " + lista +
                      " não serão impressos pois não se encontram Autorizados, Cancelados ou "
                      "Denegados!";
  // Added only for a mixed result, when some documents were printed and others left out.
  if (impresso) texto += "\rOS outros Documentos Selecionados foram impressos!";
  MessageDlg(texto, mtWarning, {mbOK});
}

}  // namespace vorta
