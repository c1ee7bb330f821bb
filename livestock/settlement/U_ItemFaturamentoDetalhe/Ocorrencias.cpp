// The occurrences of the selected note: credits, debits and remarks typed
// in the grid, each written as soon as it is posted, and kept from taking
// the note below zero.
#include "frame/AtualizacaoQuery.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasTransacao.h"
#include "livestock/settlement/U_FaturamentoDetalhe.h"
#include "livestock/settlement/U_ItemFaturamentoDetalhe.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Keys.h"

namespace vorta {

namespace {

// Binding :ID_ACERTO_NOTA_FISCAL as 0 lists the whole settlement. With a real note, rows tied to
// no note are listed beside the note's own. The LEFT JOIN keeps an occurrence whose code is
// missing from the catalogue, with empty description and type.
const char* const kSqlOcorrencias = R"sql(
SELECT /*PRG# 3331*/ OA.ID_OCORRENCIA_ACERTO, OA.ID_ACERTO, OA.DATA, OA.CODIGO_OCORRENCIA, O.DESCRICAO,
       DECODE(O.TIPO, 'D', 'Débito', 'C', 'Crédito', 'M', 'Demonstrativo') DESCRICAO_TIPO, O.TIPO,
       OA.OBSERVACAO, OA.VALOR, OA.ID_ACERTO_NOTA_FISCAL, OA.ID_RETENCAO_IVA, OA.ORIGEM
  FROM VORTA_PEC.OCORRENCIA_ACERTO OA
  LEFT JOIN VORTA_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
 WHERE OA.ID_ACERTO = :ID_ACERTO
   AND (:ID_ACERTO_NOTA_FISCAL = 0 OR OA.ID_ACERTO_NOTA_FISCAL IS NULL
        OR OA.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL)
 ORDER BY OA.ID_OCORRENCIA_ACERTO
)sql";

// Only columns of OCORRENCIA_ACERTO are written. DESCRICAO, TIPO and DESCRICAO_TIPO sit in the row
// for display and for the balance check, and stay in the catalogue.
const char* const kSqlInsereOcorrencia = R"sql(
INSERT /*PRG# 3331*/ INTO VORTA_PEC.OCORRENCIA_ACERTO
  (ID_OCORRENCIA_ACERTO, ID_ACERTO, DATA, CODIGO_OCORRENCIA, OBSERVACAO, VALOR, ID_ACERTO_NOTA_FISCAL, ORIGEM)
VALUES
  (:ID_OCORRENCIA_ACERTO, :ID_ACERTO, :DATA, :CODIGO_OCORRENCIA, :OBSERVACAO, :VALOR,
   :ID_ACERTO_NOTA_FISCAL, :ORIGEM)
)sql";

// The OLD_ parameters find the row by its values as read, since the key and the note are
// themselves among the columns set. NVL on both sides lets a row without a note match itself,
// because NULL = NULL is not true in SQL.
const char* const kSqlAlteraOcorrencia = R"sql(
UPDATE /*PRG# 3331*/ VORTA_PEC.OCORRENCIA_ACERTO
   SET ID_OCORRENCIA_ACERTO = :ID_OCORRENCIA_ACERTO, ID_ACERTO = :ID_ACERTO, DATA = :DATA,
       CODIGO_OCORRENCIA = :CODIGO_OCORRENCIA, OBSERVACAO = :OBSERVACAO, VALOR = :VALOR,
       ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL, ORIGEM = :ORIGEM
 WHERE ID_OCORRENCIA_ACERTO = :OLD_ID_OCORRENCIA_ACERTO
   AND NVL(ID_ACERTO_NOTA_FISCAL, 0) = NVL(:OLD_ID_ACERTO_NOTA_FISCAL, 0)
)sql";

// The sequence-drawn id is enough here; unlike the update, the note takes no part in the match.
const char* const kSqlExcluiOcorrencia = R"sql(
DELETE /*PRG# 3331*/ FROM VORTA_PEC.OCORRENCIA_ACERTO WHERE ID_OCORRENCIA_ACERTO = :OLD_ID_OCORRENCIA_ACERTO
)sql";

// The column names must equal the field names in kSqlOcorrencias, because DescreveOcorrencia
// copies them across by name.
const char* const kSqlCatalogo = R"sql(
SELECT /*PRG# 3331*/ DESCRICAO, TIPO,
       DECODE(TIPO, 'D', 'Débito', 'C', 'Crédito', 'M', 'Demonstrativo') DESCRICAO_TIPO
  FROM VORTA_PEC.OCORRENCIA WHERE CODIGO_OCORRENCIA = :CODIGO_OCORRENCIA
)sql";

// Credits minus debits of the note's other occurrences.
const char* const kSqlSaldoNota = R"sql(
SELECT /*PRG# 3331*/ NVL(SUM(CASE O.TIPO WHEN 'C' THEN OA.VALOR WHEN 'D' THEN -OA.VALOR ELSE 0 END), 0) SALDO
  FROM VORTA_PEC.OCORRENCIA_ACERTO OA JOIN VORTA_PEC.OCORRENCIA O ON O.CODIGO_OCORRENCIA = OA.CODIGO_OCORRENCIA
 WHERE OA.ID_ACERTO_NOTA_FISCAL = :ID_ACERTO_NOTA_FISCAL
   AND OA.ID_OCORRENCIA_ACERTO <> :ID_OCORRENCIA_ACERTO
)sql";

// The aliases are quoted so that Oracle keeps their accents and mixed case.
const char* const kSqlPesquisaOcorrencia = R"sql(
SELECT CODIGO_OCORRENCIA "Código", DESCRICAO "Ocorrência" FROM VORTA_PEC.OCORRENCIA
)sql";

void AvisoOcorrencias(const std::string& texto) {
  Application().MessageBox(texto, "Atenção", MB_OK | MB_ICONWARNING);
}

// The row's code named from the catalogue, with its type, or refused: as
// the code is left, as a search picks it and as the row is posted.
void DescreveOcorrencia(TDataSet& ds) {
  auto catalogo = AbreQuery(
      kSqlCatalogo, {{"CODIGO_OCORRENCIA", ds.FieldByName("CODIGO_OCORRENCIA")->AsVariant()}});
  // The warning comes first, then EAbort stops whatever called this: the column exit, the search
  // or the post.
  if (catalogo->IsEmpty()) {
    AvisoOcorrencias("Código da Ocorrência não cadastrado!");
    throw EAbort();
  }
  // TIPO is copied along with the texts because BeforePost reads it from the row to decide the
  // sign of the value.
  for (const char* c : {"DESCRICAO", "TIPO", "DESCRICAO_TIPO"})
    ds.FieldByName(c)->SetValue(catalogo->FieldByName(c)->AsVariant());
}

}  // namespace

// Builds the query, its update statements, its events and its data source. It has to run before
// MontaOcorrencias, which hands DsOcorrenciaAcerto to the grid.
void TF_ItemFaturamentoDetalhe::MontaDatasetsOcorrencia() {
  Q_OcorrenciaAcerto = QueryDaTela(this, "Q_OcorrenciaAcerto", kSqlOcorrencias);
  Q_OcorrenciaAcerto->SetFieldType("DESCRICAO", ftString, 100);
  Q_OcorrenciaAcerto->SetFieldType("DESCRICAO_TIPO", ftString, 20);
  Q_OcorrenciaAcerto->SetFieldType("TIPO", ftString, 1);
  AtualizacaoDaQuery(this, "UPD_OcorrenciaAcerto", Q_OcorrenciaAcerto,
                     {.InsertSQL = kSqlInsereOcorrencia,
                      .ModifySQL = kSqlAlteraOcorrencia,
                      .DeleteSQL = kSqlExcluiOcorrencia});
  // The parameters are filled on each opening, so closing and opening again is enough to follow a
  // change of note.
  Q_OcorrenciaAcerto->BeforeOpen = [this](TDataSet& ds) { Q_OcorrenciaAcertoBeforeOpen(ds); };
  Q_OcorrenciaAcerto->AfterOpen = [](TDataSet& ds) {
    ds.FieldByName("VALOR")->DisplayFormat = "##,###,##0.00";
  };
  // The key is drawn as soon as the row is born, so the balance query can already exclude the row
  // by id before it is stored. ORIGEM "M" is the one origin SpeedButton10Click agrees to delete.
  Q_OcorrenciaAcerto->OnNewRecord = [this](TDataSet& ds) {
    ds.FieldByName("ID_OCORRENCIA_ACERTO")
        ->SetValue(Variant(ProximoSequencial("Vorta_Pec.Sq_ocorrencia_acerto")));
    ds.FieldByName("ID_ACERTO")
        ->SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
    ds.FieldByName("ID_ACERTO_NOTA_FISCAL")->SetValue(Variant(IdNotaAtual()));
    ds.FieldByName("ORIGEM")->SetValue(Variant("M"));
  };
  // The checks run in order: blank row, required fields, code, balance. An EAbort from any of them
  // keeps the row from being posted, so AfterPost and its write to the database never happen.
  Q_OcorrenciaAcerto->BeforePost = [this](TDataSet& ds) {
    auto vazio = [&](const char* c) { return Trim(ds.FieldByName(c)->AsString()).empty(); };
    // A row appended and left without date, code or remark is dropped without a message.
    // DBGrid4Exit posts whatever is being edited, so merely walking out of the grid would
    // otherwise raise a warning.
    if (vazio("DATA") && vazio("CODIGO_OCORRENCIA") && vazio("OBSERVACAO")) {
      ds.Cancel();
      throw EAbort();
    }
    if (vazio("DATA")) {
      AvisoOcorrencias("Data da Ocorrência não informada!");
      throw EAbort();
    }
    if (vazio("CODIGO_OCORRENCIA")) {
      AvisoOcorrencias("Código da Ocorrência não informado!");
      throw EAbort();
    }
    if (vazio("OBSERVACAO")) {
      AvisoOcorrencias("Observação da Ocorrência não informada!");
      throw EAbort();
    }
    // Must come before TIPO is read below: the code may have changed since the type was last
    // filled in.
    DescreveOcorrencia(ds);
    // The sum comes from the stored rows and leaves out this one, so the old value of an edited
    // occurrence is not counted beside its new value.
    auto saldo =
        AbreQuery(kSqlSaldoNota,
                  {{"ID_ACERTO_NOTA_FISCAL", Variant(IdNotaAtual())},
                   {"ID_OCORRENCIA_ACERTO", ds.FieldByName("ID_OCORRENCIA_ACERTO")->AsVariant()}});
    const double O = NumeroCampo(saldo.get(), "SALDO");
    const double valor = ValorOuZero(ds.FieldByName("VALOR")->Value());
    const std::string tipo = ds.FieldByName("TIPO")->AsString();
    // With 100 of net credit in the others, a debit of 250 gives -150 and a credit of 250 gives
    // 350. A remark of type M leaves the 100 as it is.
    const double total = tipo == "D" ? O - valor : (tipo == "C" ? O + valor : O);
    // The limit is the value of the selected note, or the net value of the settlement when no note
    // is loaded. A total of -150 passes against 150, which leaves exactly zero, and is refused
    // against 120.
    const double nota = Q_AcertoNotaFiscal->Active() && !Q_AcertoNotaFiscal->IsEmpty()
                            ? NumeroCampo(Q_AcertoNotaFiscal, "VALOR")
                            : NumeroCampo(F_FaturamentoDetalhe->Q_Acerto, "VALOR_LIQUIDO");
    // The balance is a sum: compared with the note in cents.
    if (Centavos(total) < 0 && Centavos(total) + Centavos(nota) < 0) {
      AvisoOcorrencias(
          NumeroCampo(F_FaturamentoDetalhe->Q_Acerto, "ACERTO_PESSOA_JURIDICA") != 0
              ? "O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!"
              : "O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!");
      throw EAbort();
    }
  };
  // Shared by the post and the delete. situacao_acerto is emptied while the settlement is written
  // and read again, and is put back only if something fails.
  auto grava = [this](bool excluindo) {
    TF_FaturamentoDetalhe* detalhe = F_FaturamentoDetalhe;
    const std::string situacao = detalhe->situacao_acerto;
    detalhe->situacao_acerto.clear();
    try {
      // Inside one transaction, ApplyUpdates sends the cached change to the database and
      // CommitUpdates then clears it from the cache.
      NaTransacao(*Q_OcorrenciaAcerto->Database(), [this] {
        Q_OcorrenciaAcerto->ApplyUpdates();
        Q_OcorrenciaAcerto->CommitUpdates();
      });
      // Payments and settlement are read again only after the write has gone through. The
      // settlement is then put back into edit state, unless it is already there.
      AbreFormaPagamento();
      detalhe->AtivaQueryAcerto();
      if (!detalhe->Q_Acerto->Editing()) detalhe->Q_Acerto->Edit();
    } catch (const Exception&) {
      detalhe->situacao_acerto = situacao;
      if (excluindo) return;
      // A failed post discards the cached row before the error goes on, so that the same change is
      // not sent again with the next one.
      Q_OcorrenciaAcerto->CancelUpdates();
      throw;
    }
  };
  Q_OcorrenciaAcerto->AfterPost = [grava](TDataSet&) { grava(false); };
  Q_OcorrenciaAcerto->AfterDelete = [grava](TDataSet&) { grava(true); };
  Q_OcorrenciaAcerto->BeforeDelete = [this](TDataSet& ds) { Q_OcorrenciaAcertoBeforeDelete(ds); };
  DsOcorrenciaAcerto = FonteDe(this, "DsOcorrenciaAcerto", Q_OcorrenciaAcerto);
}

void TF_ItemFaturamentoDetalhe::MontaOcorrencias() {
  DBGrid4 = make<TDBGrid>(this, "DBGrid4", TabSheet3);
  DBGrid4->SetDataSource(DsOcorrenciaAcerto);
  // The order matters: PesquisaOcorrencia jumps to column 4, which is OBSERVACAO counting from
  // zero. A column added before it would move that target.
  for (auto [campo, titulo] :
       {std::pair{"DATA", "Data"}, std::pair{"CODIGO_OCORRENCIA", "Código"},
        std::pair{"DESCRICAO", "Descrição"}, std::pair{"DESCRICAO_TIPO", "Tipo"},
        std::pair{"OBSERVACAO", "Observação"}, std::pair{"VALOR", "Valor"}}) {
    TColumn* c = DBGrid4->AddColumn(campo);
    c->Title.Caption = titulo;
    // These two come from the catalogue through DescreveOcorrencia, so the clerk changes them only
    // by changing the code.
    c->ReadOnly = std::string(campo) == "DESCRICAO" || std::string(campo) == "DESCRICAO_TIPO";
  }
  // Debits are drawn in red and credits in blue; remarks keep the default colour. The selected
  // cell turns white only while the grid has the focus, and that wins over the type.
  DBGrid4->OnGetCellFont = [this](TDBGrid* g, int rec, TColumn*, TGridDrawState st, TFont& f) {
    if (Q_OcorrenciaAcerto->IsEmpty()) return;
    if ((st & gdSelected) && g->Focused()) {
      f.Color = clWhite;
      return;
    }
    // The type is taken from the row being painted, by its number, and not from the current
    // record, which would give all rows one colour.
    const std::string tipo =
        Q_OcorrenciaAcerto->RowValue(rec, Q_OcorrenciaAcerto->FieldByName("TIPO")->Index())
            .AsString();
    if (tipo == "D") f.Color = clRed;
    if (tipo == "C") f.Color = clBlue;
  };
  DBGrid4->OnKeyDown = [this](TObject*, Word& key, TShiftState) {
    if (key == VK_F3) PesquisaOcorrencia();
  };
  DBGrid4->OnColExit = [this](TObject* s) { DBGrid4ColExit(s); };
  DBGrid4->OnExit = [this](TObject* s) { DBGrid4Exit(s); };
  SpeedButton7 = Botao(this, "SpeedButton7", TabSheet3, "", "Inclui Ocorrência");
  SpeedButton7->OnClick = [this](TObject* s) { SpeedButton7Click(s); };
  SpeedButton10 = Botao(this, "SpeedButton10", TabSheet3, "", "Exclui Ocorrência");
  SpeedButton10->OnClick = [this](TObject* s) { SpeedButton10Click(s); };
  SpeedButton11 = Botao(this, "SpeedButton11", TabSheet3, "", "");
  SpeedButton11->SetVisible(false);
}

// Only the code column searches; a chosen code goes on to the remark.
void TF_ItemFaturamentoDetalhe::PesquisaOcorrencia() {
  if (!Q_OcorrenciaAcerto->Editing()) return;
  if (!DBGrid4->SelectedField() || DBGrid4->SelectedField()->FieldName() != "CODIGO_OCORRENCIA")
    return;
  // A null answer means nothing was chosen, and the row stays as it was.
  const Variant escolhido =
      F_PesquisaGlobal5->Open(kSqlPesquisaOcorrencia, 1, "", pgWordSearch, 1, 1);
  if (escolhido.IsNull()) return;
  // The code goes into the row first, because DescreveOcorrencia looks up what the row holds.
  Q_OcorrenciaAcerto->FieldByName("CODIGO_OCORRENCIA")->SetValue(escolhido);
  DescreveOcorrencia(*Q_OcorrenciaAcerto);
  DBGrid4->SetSelectedIndex(4);
}

// Leaving a typed code names the occurrence, or keeps the clerk on an
// unknown one.
void TF_ItemFaturamentoDetalhe::DBGrid4ColExit(TObject*) {
  if (!Q_OcorrenciaAcerto->Editing()) return;
  if (!DBGrid4->SelectedField() || DBGrid4->SelectedField()->FieldName() != "CODIGO_OCORRENCIA")
    return;
  // An empty code may be left, so the clerk can move about a new row; BeforePost asks for it
  // later.
  if (Trim(Q_OcorrenciaAcerto->FieldByName("CODIGO_OCORRENCIA")->AsString()).empty()) return;
  DescreveOcorrencia(*Q_OcorrenciaAcerto);
}

void TF_ItemFaturamentoDetalhe::AbreOcorrencias() {
  Q_OcorrenciaAcerto->Close();
  Q_OcorrenciaAcerto->Open();
}

// A new occurrence needs an open settlement without settled titles, with lots, already saved, and
// with a note. The first refusals simply return; the last two throw.
void TF_ItemFaturamentoDetalhe::SpeedButton7Click(TObject*) {
  if (!SpeedButton7->Enabled()) return;
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  if (AcertoEncerrado()) return;
  if (F_FaturamentoDetalhe->TituloBaixadoAcerto(true, NumeroCampo(acerto, "ID_ACERTO"))) return;
  AtivaQuery();
  if (Q_LotesAbatidos->IsEmpty()) {
    AvisoOcorrencias("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.");
    return;
  }
  // An id of zero or a settlement still being inserted gives the occurrence no stored parent to
  // point to.
  if (NumeroCampo(acerto, "ID_ACERTO") == 0 || acerto->State() == dsInsert)
    throw Exception(
        "Necessário informar o acerto antes de informar a ocorrência da nota fiscal do produtor !");
  if (!Q_AcertoNotaFiscal->Active() || Q_AcertoNotaFiscal->IsEmpty())
    throw Exception(
        "Necessário informar a nota fiscal do produtor antes de informar a ocorrência !");
  // Append fires OnNewRecord, which draws a sequence number at once. A row abandoned afterwards
  // leaves a gap in the ids.
  Q_OcorrenciaAcerto->Append();
  DBGrid4->SetFocus();
}

void TF_ItemFaturamentoDetalhe::SpeedButton10Click(TObject*) {
  if (!SpeedButton10->Enabled()) return;
  TQuery* acerto = F_FaturamentoDetalhe->Q_Acerto;
  if (AcertoEncerrado()) return;
  if (F_FaturamentoDetalhe->TituloBaixadoAcerto(true, NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (ExisteDevolucaoLancada(NumeroCampo(acerto, "ID_ACERTO"))) return;
  if (Q_OcorrenciaAcerto->IsEmpty()) return;
  const std::string origem = Q_OcorrenciaAcerto->FieldByName("ORIGEM")->AsString();
  // Origin A gets an explanation and any origin other than M is ignored silently, so only typed
  // occurrences reach the confirmation.
  if (origem == "A") {
    AvisoOcorrencias(
        "Ocorrência de cálculo de TFSA automático deve ser excluído através do \"Desfazer TFSA\"?");
    return;
  }
  if (origem != "M") return;
  if (Application().MessageBox("Confirma a exclusão desta Ocorrência?", "Atenção",
                               MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  // When the last listed occurrence goes and the note has titles payable, those titles are removed
  // first, before the occurrence itself.
  const double nota = NotaAtual();
  if (Q_OcorrenciaAcerto->RecordCount() == 1 && nota > 0 && NotaPossuiTituloPagar(nota))
    ExcluiTitulosPagarNota(nota);
  // Delete passes through BeforeDelete, which may refuse, and then through AfterDelete, which
  // writes the change.
  Q_OcorrenciaAcerto->Delete();
  AbreOcorrencias();
}

// Uses the same settlement and the same IdNotaAtual() that OnNewRecord stamps on new rows, so a
// row just added is found again on reopening.
void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoBeforeOpen(TDataSet&) {
  Q_OcorrenciaAcerto->ParamByName("ID_ACERTO")
      .SetValue(F_FaturamentoDetalhe->Q_Acerto->FieldByName("ID_ACERTO")->AsVariant());
  Q_OcorrenciaAcerto->ParamByName("ID_ACERTO_NOTA_FISCAL").SetValue(Variant(IdNotaAtual()));
}

// Refuses only when both hold: the configured country is 5860 and the row carries an
// ID_RETENCAO_IVA. A missing setting counts as zero and blocks nothing.
void TF_ItemFaturamentoDetalhe::Q_OcorrenciaAcertoBeforeDelete(TDataSet& ds) {
  if (ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 &&
      !ds.FieldByName("ID_RETENCAO_IVA")->IsNull()) {
    AvisoOcorrencias(
        "Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo Cálculo de Retenção IVA!");
    throw EAbort();
  }
}

// Leaving the grid posts the pending row, with all the checks of BeforePost; nothing typed waits
// for a separate save.
void TF_ItemFaturamentoDetalhe::DBGrid4Exit(TObject*) {
  if (Q_OcorrenciaAcerto->Editing()) Q_OcorrenciaAcerto->Post();
}

}  // namespace vorta
