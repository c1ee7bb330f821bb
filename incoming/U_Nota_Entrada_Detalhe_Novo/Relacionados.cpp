// The tab "Documentos Relacionados": the documents the note refers to, the
// actions on them, the manual apportionment of the note's value over the
// related incoming notes, and the checks that complete a related row before
// it is posted (the dialog's save posts it in a transaction of its own).
#include <memory>
#include <string>

#include "frame/BotoesToolBar.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/DocumentosRelacionadosNota.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo/Comum.h"
#include "incoming/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada;

namespace {

constexpr const char* kSqlNotasEntrada = R"sql(
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F, VORTA_FIN.CLIENTE C
 WHERE N.NOTA_ENTRADA = :NUMERO
   AND N.SERIE = :SERIE
   AND N.ESPECIE = :ESPECIE
   AND F.CODIGO_FORNECEDOR (+) = N.CODIGO_FORNECEDOR
   AND C.CODIGO_CLIENTE (+) = N.CODIGO_CLIENTE
   AND (:CGC IS NULL OR NVL(F.CGC, C.CGC) = :CGC)
)sql";

constexpr const char* kSqlNotasSaida = R"sql(
SELECT S.SEQUENCIAL_NOTA_SAIDA, S.SITUACAO
  FROM VORTA_MAT.NOTA_SAIDA S
 WHERE S.NOTA_SAIDA = :NUMERO
   AND (:ROMANEIO IS NULL OR S.SEQUENCIAL_ROMANEIO = :ROMANEIO)
   AND (:SERIE IS NULL OR S.SERIE = :SERIE)
   AND (:ESPECIE IS NULL OR S.ESPECIE = :ESPECIE)
)sql";

double ValorRelacionados(TDataSet* d, const char* campo) {
  return ValorOuZero(d->FieldByName(campo)->Value());
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::CriaAbaRelacionados() {
  LigaDocumentosRelacionados(*q_DocumentosRelacionados, *UPD_DocumentosRelacionados,
                             *view_DocRelacionados);
  q_DocumentosRelacionados->AfterInsert = [this](TDataSet& d) {
    q_DocumentosRelacionadosAfterInsert(d);
  };
  q_DocumentosRelacionados->BeforePost = [this](TDataSet& d) {
    q_DocumentosRelacionadosBeforePost(d);
  };
  Q_InsereNotasRomaneioRef->SQL.SetText(kSqlInsereNotaRomaneioRelacionada);
  view_DocRelacionados->DataController.SetDataSource(DS_DocumentosRelacionados);
  // How much of the note is apportioned, and what the documents are worth.
  view_DocRelacionados->OptionsView.Footer = true;
  for (const char* campo : {"VALOR_RATEIO", "VALOR_TOTAL", "VALOR_FRETE"})
    view_DocRelacionados->DataController.FooterSummaryItems.push_back(
        {campo, skSum, " ,0.00;- ,0.00"});
  checkRateioManual->OnClick = [this](TObject* s) { checkRateioManualClick(s); };
  PopupDocRelacionados = make<TPopupMenu>(this, "PopupDocRelacionados");
  AdicionaDocRelacionado1 =
      ItemMenu(this, PopupDocRelacionados, "AdicionaDocRelacionado1", "Adiciona", "Ins",
               [this](TObject* s) { b_addDocumentosRelacionadosClick(s); });
  ModificaDocRelacionado1 =
      ItemMenu(this, PopupDocRelacionados, "ModificaDocRelacionado1", "Modifica", "Alt+Enter",
               [this](TObject* s) { b_addDocumentosRelacionadosClick(s); });
  ExcluiDocRelacionado1 =
      ItemMenu(this, PopupDocRelacionados, "ExcluiDocRelacionado1", "Exclui", "Ctrl+Del",
               [this](TObject* s) { b_delDocumentosRelacionadosClick(s); });
  grd_DocRelacionados->PopupMenu = PopupDocRelacionados;
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaDocumentosRelacionados() {
  TQuery* n = Nota();
  Reabre(q_DocumentosRelacionados,
         {{"SEQUENCIAL_NOTA_ENTRADA", n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  const bool temLinhas = !Vazio(q_DocumentosRelacionados);
  dbcomboTipo->SetEnabled(!temLinhas);
  if (temLinhas) {
    checkRateioManual->SetEnabled(false);
  } else {
    dbcomboTipoCloseUp(dbcomboTipo);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick(TObject*) {
  if (!b_addDocumentosRelacionados->Enabled()) return;
  GravaNotaAntes(*this);
  std::unique_ptr<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, void (*)(TForm*)> dialogo(
      make<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(
          this, "F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"),
      [](TForm* f) { f->Free(); });
  F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = dialogo.get();
  dialogo->NovoRegistro(q_DocumentosRelacionados);
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick(TObject*) {
  if (!B_modificaRef->Enabled() || Vazio(q_DocumentosRelacionados)) return;
  TQuery* n = Nota();
  if (Texto(q_DocumentosRelacionados, "TIPO") == "I" && n->State() == dsEdit)
    Recusa(
        "Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a importação!Por favor, exclua e lance-o novamente!");
  GravaNotaAntes(*this, true);
  std::unique_ptr<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo, void (*)(TForm*)> dialogo(
      make<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(
          this, "F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"),
      [](TForm* f) { f->Free(); });
  F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = dialogo.get();
  dialogo->AlteraRegistro(q_DocumentosRelacionados);
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick(TObject*) {
  if (!b_delDocumentosRelacionados->Enabled() || Vazio(q_DocumentosRelacionados)) return;
  if (MessageDlg("Confirma exclusão do registro?", mtConfirmation, mbYesNo) != mrYes) return;
  ExcluiDocumentoRelacionado(
      q_DocumentosRelacionados->FieldByName("ID_NOTA_ENTRADA_DOCUMENTOS")->Value());
  AtualizaDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert(TDataSet& d) {
  PreencheNovoDocumentoRelacionado(*Nota(), d);
}

double TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel() {
  return ValorPendenteRateio(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
}

void TF_Nota_Entrada_Detalhe_Novo::validaValorRateioDocRel() {
  ConfereLimiteRateio(*Nota(), *q_DocumentosRelacionados);
}

double TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo_nota) {
  TDataSet* d = q_DocumentosRelacionados;
  auto texto = [&](const char* campo) {
    const std::string t = Texto(d, campo);
    return t.empty() ? Variant() : Variant(t);
  };
  const double numero = TextoParaValor(Texto(d, "NUMERO_DOCUMENTO"), -1);
  Owned<TQuery> q;
  if (tipo_nota == TTipo_Nota::tn_Saida) {
    q = AbreQuery(kSqlNotasSaida, {{"NUMERO", Variant(numero)},
                                   {"ROMANEIO", d->FieldByName("SEQUENCIAL_ROMANEIO")->Value()},
                                   {"SERIE", texto("SERIE")},
                                   {"ESPECIE", texto("ESPECIE")}});
  } else {
    q = AbreQuery(kSqlNotasEntrada, {{"NUMERO", Variant(numero)},
                                     {"SERIE", Variant(Texto(d, "SERIE"))},
                                     {"ESPECIE", Variant(Texto(d, "ESPECIE"))},
                                     {"CGC", texto("CODIGO_FORNECEDOR")}});
  }
  const bool saida = tipo_nota == TTipo_Nota::tn_Saida;
  const std::string tipo = saida ? "saída" : "entrada";
  if (q->IsEmpty()) {
    MessageDlg(
        "A nota de " + tipo + " informada não foi localizada. Por favor, verifique os dados!",
        mtInformation, {mbOK});
    return -1;
  }
  if (q->RecordCount() > 1) {
    MessageDlg(
        "Existe mais de uma nota de " + tipo +
            " cadastrada com os parametros informados. \rPor favor, localize a nota desejada pelo botão de pesquisa!",
        mtInformation, {mbOK});
    return -1;
  }
  const double chave = ValorOuZero(q->Fields(0)->Value());
  if (!saida && chave == ValorRelacionados(Nota(), "SEQUENCIAL_NOTA_ENTRADA")) {
    MessageDlg(
        "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!",
        mtInformation, {mbOK});
    return -1;
  }
  const std::string situacao = q->FieldByName("SITUACAO")->AsString();
  if (!situacao.empty() && (situacao[0] == 'C' || situacao[0] == 'R')) {
    MessageDlg("Operação não permitida! Nota Fiscal Cancelada ou Denegada!", mtInformation, {mbOK});
    return -1;
  }
  return chave;
}

bool TF_Nota_Entrada_Detalhe_Novo::verificaNotaRelacionada(const Variant& nota_relacionada,
                                                           bool entrada) {
  return DocumentoAindaNaoRelacionado(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(),
                                      nota_relacionada, entrada);
}

bool TF_Nota_Entrada_Detalhe_Novo::verificaRomaneioRelacionado(const Variant&, const Variant&) {
  // Kept answering true: which combination of a transshipped load and the
  // category's permission should refuse is not settled.
  return true;
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost(TDataSet& d) {
  TQuery* n = Nota();
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dialogo =
      F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA")
      ->SetValue(n->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  const std::string aba =
      dialogo ? dialogo->AbaMostrada() : Texto(n, "TIPO_DOCUMENTOS_RELACIONADOS");
  // A CT-e the lookup did not accept would be stored without its kind and
  // never listed again.
  if (aba == "CT" && (Texto(&d, "ID_CTE").empty() || Texto(&d, "TIPO") != "C"))
    Recusa("Operação não permitida! CTe não informado!", mtError);

  Variant escolhidaEntrada = dialogo ? dialogo->nota_entrada_relacionada : Variant();
  Variant escolhidaSaida = dialogo ? dialogo->nota_saida_relacionada : Variant();
  if (aba == "NE") {
    if (d.State() == dsInsert) {
      if (Texto(&d, "NUMERO_DOCUMENTO").empty() && escolhidaEntrada.IsNull())
        Recusa("Operação não permitida! Uma nota de entrada deve ser informada!", mtError);
      if (escolhidaEntrada.IsNull()) {
        const double chave = sequencial_nota(TTipo_Nota::tn_Entrada);
        if (chave == -1) Abort();
        escolhidaEntrada = Variant(chave);
      }
      if (!verificaNotaRelacionada(escolhidaEntrada, true)) Abort();
      d.FieldByName("TIPO")->SetAsString("E");
      d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(escolhidaEntrada);
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(0);
    } else {
      d.FieldByName("TIPO")->SetAsString("E");
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(0);
    }
  } else if (aba == "NS") {
    const bool semRomaneio = Texto(&d, "SEQUENCIAL_ROMANEIO").empty();
    const bool semNumero = Texto(&d, "NUMERO_DOCUMENTO").empty();
    if (semRomaneio && semNumero)
      Recusa("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!",
             mtError);
    if (!semRomaneio && semNumero) {
      RelacionaRomaneio(d.FieldByName("SEQUENCIAL_ROMANEIO")->Value(), escolhidaSaida);
    } else {
      if (escolhidaSaida.IsNull()) {
        const double chave = sequencial_nota(TTipo_Nota::tn_Saida);
        if (chave == -1) Abort();
        escolhidaSaida = Variant(chave);
      }
      if (!verificaNotaRelacionada(escolhidaSaida, false) ||
          !verificaRomaneioRelacionado(escolhidaSaida, Variant()))
        Abort();
      d.FieldByName("TIPO")->SetAsString("S");
      d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(escolhidaSaida);
      d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(0);
    }
  } else if (aba == "RG" && d.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
    // Without its producer's note the row would have no kind and never be
    // listed again.
    Recusa("Operação não permitida! Uma nota fiscal de produtor deve ser informada!", mtError);
  } else if (!d.FieldByName("ID_NOTA_FISCAL_PRODUTOR")->IsNull()) {
    d.FieldByName("TIPO")->SetAsString("R");
    d.FieldByName("NOTA_ENTRADA_RELACIONADA")->SetValue(0);
    d.FieldByName("NOTA_SAIDA_RELACIONADA")->SetValue(0);
  }
  if (dialogo) {
    dialogo->nota_entrada_relacionada = escolhidaEntrada;
    dialogo->nota_saida_relacionada = escolhidaSaida;
  }

  // Apportionment.
  ConfereRateioManual(*n, d);

  // A producer's note typed by hand.
  if (Texto(n, "TIPO_DOCUMENTOS_RELACIONADOS") != "NP") {
    d.FieldByName("NP_ID_PROPRIEDADE_RURAL")->Clear();
    d.FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->Clear();
    return;
  }
  ConfereNotaProdutorDigitada(d);
}

void TF_Nota_Entrada_Detalhe_Novo::RelacionaRomaneio(const Variant& romaneio,
                                                     const Variant& nota_saida) {
  if (!verificaRomaneioRelacionado(nota_saida, romaneio)) Abort();
  // Inside the dialog's save: rolled back with it when the save fails.
  RelacionaNotasRomaneio(*Q_InsereNotasRomaneioRef,
                         Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value(), romaneio);
}

}  // namespace vorta
