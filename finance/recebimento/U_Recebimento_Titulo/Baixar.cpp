// "&Baixar": the chosen titles' work rows with the amounts to settle, then
// the one-title settlement or the dialog of the type's kind.
#include <algorithm>
#include <string>
#include <vector>

#include "finance/recebimento/SituacaoTitulos.h"
#include "finance/recebimento/U_Recebimento_Titulo.h"
#include "finance/recebimento/U_Recebimento_Titulo/Sql.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco.h"
#include "finance/recebimento/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/recebimento/U_Recebimento_Titulo_Conversao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Deletes without a filter, which is enough because the connection sees only its own work rows.
constexpr const char* kSqlLimpaTrabalho = R"sql(
delete from work_recebimento
)sql";

// The titles to settle whose collection species the type may not settle.
constexpr const char* kSqlEspeciesBloqueadas = R"sql(
SELECT DISTINCT tr.numero_titulo, tr.sequencial_titulo_receber, tb.codigo_tipo_baixa,
       tr.id_especie_cobranca
  FROM VORTA_FIN.TITULO_RECEBER tr, VORTA_FIN.TIPO_BAIXA_ESPECIE_COBRANCA tb
 WHERE tr.sequencial_titulo_receber IN (SELECT numero FROM vorta.clausula_in WHERE chave = 1)
   AND tb.codigo_tipo_baixa = :codigo_tipo_baixa
   AND tb.id_especie_cobranca = tr.id_especie_cobranca
 ORDER BY tr.numero_titulo
)sql";

// The outer joins keep the parameter row when an account is not configured; its column is then
// null. No row at all means the company has no parameters, and b_baixarClick refuses to go on.
constexpr const char* kSqlParametros = R"sql(
Select CA1.Conta Rec_Acrescimo1, CA2.Conta Rec_Acrescimo2, CD1.Conta Rec_Desconto1, CD2.Conta Rec_Desconto2,
       P.Rec_Acrescimo1_Multa, P.Rec_Acrescimo1_Mora, P.Rec_Acrescimo2_Multa, P.Rec_Acrescimo2_Mora,
       P.Rec_Desconto1_Desconto_Ate, P.Rec_Desconto2_Desconto_Ate,
       P.Rec_Desconto1_Abatimento, P.Rec_Desconto2_Abatimento
  From Vorta_Fin.Parametros P, VORTA_FIS.CONTA_CONTABIL CA1, VORTA_FIS.CONTA_CONTABIL CA2,
       VORTA_FIS.CONTA_CONTABIL CD1, VORTA_FIS.CONTA_CONTABIL CD2
 Where CA1.Codigo_Conta_Contabil(+) = P.Rec_Acrescimo1
   And CA2.Codigo_Conta_Contabil(+) = P.Rec_Acrescimo2
   And CD1.Codigo_Conta_Contabil(+) = P.Rec_Desconto1
   And CD2.Codigo_Conta_Contabil(+) = P.Rec_Desconto2
   And P.codigo_empresa = :empresa
)sql";

// Amounts are rounded to cents and the date loses its time of day here, whatever the dialog left
// in the row. The user and creation time come from the database session.
constexpr const char* kSqlRecebimentoFatura = R"sql(
INSERT INTO VORTA_FIN.RECEBIMENTO_FATURA
  (SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,
   ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1,
   CONTA_DESCONTO2, OBSERVACAO, USUARIO, DATA_CRIACAO)
VALUES
  (:SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, ROUND(:VALOR_BRUTO, 2),
   ROUND(:VALOR_LIQUIDO, 2), ROUND(:ACRESCIMO1, 2), ROUND(:ACRESCIMO2, 2), ROUND(:DESCONTO1, 2),
   ROUND(:DESCONTO2, 2), TRUNC(:DATA), :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2,
   :OBSERVACAO, USER, SYSDATE)
)sql";

// More than one row means the work rows mix clients, which Converte refuses.
constexpr const char* kSqlClientesTrabalho = R"sql(
select distinct t.codigo_cliente from work_recebimento w, vorta_fin.titulo_receber t
 where t.sequencial_titulo_receber = w.sequencial_titulo_receber 
)sql";

// An inner join: a company without an index yields no row, and the bank dialog then opens with the
// history code and its description blank.
constexpr const char* kSqlHistoricoEmpresa = R"sql(
select empresa.codigo_historico_recebimento CODIGO_HISTORICO, indice.codigo_indice, indice.descricao  from vorta_fin.indice, vorta_fis.empresa
 where (indice.codigo_indice = empresa.codigo_indice)
   and empresa.codigo_empresa = :codigo_empresa
)sql";

// A null flag reads as 0, and only 1 turns a rule on, so an unset parameter is off.
double Flag(TDataSet& d, const char* campo) { return ValorOuZero(d.FieldByName(campo)->Value()); }

double Valor(TDataSet& d, const char* campo) { return ValorOuZero(d.FieldByName(campo)->Value()); }

}  // namespace

// Turns the current row of Q_Titulo_Aberto into one work row, so the caller must place the cursor
// first. For example, an open 1000.00 that is overdue with a 20.00 fine and 5.00 interest, both
// flagged for the first surcharge, gives gross 1000.00 and ACRESCIMO1 25.00; with an updated value
// of 1025.00 and no discounts, the net is 1025.00.
void TF_Recebimento_Titulo::PreparaLinha(TDataSet& p, bool zerada) {
  TDataSet& t = *Q_Titulo_Aberto;
  TDataSet& w = *Q_Recebimento_Titulo;
  w.Append();
  double acrescimo1 = 0, acrescimo2 = 0, desconto1 = 0, desconto2 = 0;
  const double bruto = Valor(t, "VALOR_ABERTO");
  // Fine and interest count only for an overdue title. The parameters decide whether they share
  // one surcharge field or go to separate ones.
  if (Valor(t, "DIAS_ATRASO") > 0) {
    const double multa = Valor(t, "VALOR_MULTA"), mora = Valor(t, "VALOR_MORA");
    if (Flag(p, "REC_ACRESCIMO1_MULTA") == 1) acrescimo1 += multa;
    if (Flag(p, "REC_ACRESCIMO1_MORA") == 1) acrescimo1 += mora;
    if (Flag(p, "REC_ACRESCIMO2_MULTA") == 1) acrescimo2 += multa;
    if (Flag(p, "REC_ACRESCIMO2_MORA") == 1) acrescimo2 += mora;
  }
  const Variant dataDesconto = t.FieldByName("DATA_DESCONTO")->Value();
  // The discount holds up to and including its deadline, measured at the base date and not at
  // today's; without a deadline there is none. It is a percentage of the open amount: 5 on 1000.00
  // takes off 50.00.
  if (!dataDesconto.IsNull() && DataBaseValor() <= dataDesconto.AsFloat()) {
    const double desconto = bruto * Valor(t, "DESCONTO") / 100.0;
    if (Flag(p, "REC_DESCONTO1_DESCONTO_ATE") == 1) desconto1 += desconto;
    if (Flag(p, "REC_DESCONTO2_DESCONTO_ATE") == 1) desconto2 += desconto;
  }
  // Unlike the discount, the rebate is an amount, not a percentage, and depends on no date.
  if (Flag(p, "REC_DESCONTO1_ABATIMENTO") == 1) desconto1 += Valor(t, "ABATIMENTO");
  if (Flag(p, "REC_DESCONTO2_ABATIMENTO") == 1) desconto2 += Valor(t, "ABATIMENTO");
  // A zeroed row carries no amounts and leaves the accounts unset. Such a settlement can still
  // close the title when its type is a cancellation, since AtualizaSituacaoTitulos then ignores
  // the balance.
  if (zerada) {
    w.FieldByName("VALOR_LIQUIDO")->SetValue(Variant(0.0));
    w.FieldByName("VALOR_BRUTO")->SetValue(Variant(0.0));
    for (const char* c : {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
      w.FieldByName(c)->SetValue(Variant(0.0));
  } else {
    // What the title is worth at the base date carries its fine and interest
    // but none of its discounts: the discounts the row books come off it,
    // so the net is what the client pays, as the title's detail reckons it.
    w.FieldByName("VALOR_LIQUIDO")
        ->SetValue(
            Variant(ArredondaBanco(2, Valor(t, "VALOR_ATUALIZADO") - desconto1 - desconto2)));
    // The gross is the open balance without surcharges or discounts. It is what
    // AtualizaSituacaoTitulos adds up, so a full settlement closes the title even when the net
    // paid differs.
    w.FieldByName("VALOR_BRUTO")->SetValue(Variant(bruto));
    // The parameter query returns each account's CONTA column under the parameter's name, so that
    // is what is stored here, not the key it was joined on.
    w.FieldByName("CONTA_CA1")->SetValue(p.FieldByName("REC_ACRESCIMO1")->Value());
    w.FieldByName("CONTA_CA2")->SetValue(p.FieldByName("REC_ACRESCIMO2")->Value());
    w.FieldByName("CONTA_CD1")->SetValue(p.FieldByName("REC_DESCONTO1")->Value());
    w.FieldByName("CONTA_CD2")->SetValue(p.FieldByName("REC_DESCONTO2")->Value());
    w.FieldByName("ACRESCIMO1")->SetValue(Variant(acrescimo1));
    w.FieldByName("ACRESCIMO2")->SetValue(Variant(acrescimo2));
    w.FieldByName("DESCONTO1")->SetValue(Variant(desconto1));
    w.FieldByName("DESCONTO2")->SetValue(Variant(desconto2));
  }
  w.FieldByName("CODIGO_TIPO_BAIXA")->SetValue(Variant(StrToFloatDef(Trim(Edit3->Text()), 0)));
  w.FieldByName("DATA")->SetValue(Variant(DataBaseValor()));
  w.FieldByName("SEQUENCIAL_TITULO_RECEBER")
      ->SetValue(t.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
  // BaixaVarios selects the rows whose bank movement is 1, so this value and that filter must
  // change together.
  w.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->SetValue(Variant(1.0));
  w.FieldByName("SEQUENCIAL_CHEQUE_PRE")->SetValue(Variant(1.0));
  w.FieldByName("CODIGO_EMPRESA")->SetValue(t.FieldByName("CODIGO_EMPRESA")->Value());
  w.Post();
  // The row is in the work table at once: the dialogs read it back.
  w.ApplyUpdates();
  w.CommitUpdates();
}

// The clause is appended to the screen's base SQL, so it must start with AND or be empty, which
// shows every work row. The update object is set again each time so that edits go to the work
// table.
void TF_Recebimento_Titulo::AbreTrabalho(const std::string& clausula) {
  Q_Recebimento_Titulo->Close();
  Q_Recebimento_Titulo->UpdateObject = Upd_Recebimento_Titulo;
  Q_Recebimento_Titulo->SQL.SetText(sql_anterior + clausula);
  Q_Recebimento_Titulo->Open();
}

// Checks the type, gathers the rows, checks their species and the company's parameters, and only
// then prepares and settles. The steps after each Recusa assume that it does not return.
void TF_Recebimento_Titulo::b_baixarClick(TObject*) {
  if (StrToFloatDef(Trim(Edit3->Text()), 0) == 0) {
    b_baixar->SetEnabled(false);
    Recusa("Tipo de baixa inválida !", mtInformation, Edit3);
  }
  // Pressing a speed button does not move the focus, so the edit's exit handler may not have run
  // for a code just typed. It is called here before v_tipo_baixa is read.
  Edit3Exit(Edit3);
  if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty()) Abort();
  // Rows left by an earlier attempt must go, because later steps read the whole work table.
  ExecutaSQL(kSqlLimpaTrabalho);

  // The rows to settle: one title for D, F and N; the selected rows
  // otherwise, the current one added when the clerk picked titles one by one,
  // or the current one alone when none is selected.
  const bool umTitulo = v_tipo_baixa == "D" || v_tipo_baixa == "F" || v_tipo_baixa == "N";
  // Rows are kept as record numbers, since the loops below move the cursor. With rows 2 and 5
  // selected and 7 current, the criteria 0, 1 and 4 give 2, 5, 7 and the others 2, 5; a current
  // row already selected is not added twice.
  const int atual = Q_Titulo_Aberto->RecNo();
  std::vector<int> linhas;
  if (!umTitulo) {
    for (int i = 0; i < DBGrid3DBTableView1->SelectedRowCount(); ++i)
      linhas.push_back(DBGrid3DBTableView1->SelectedRows(i).RecNo);
    const int criterio = ComboBox1->ItemIndex();
    const bool escolhidos = criterio == 0 || criterio == 1 || criterio == 4;
    if (escolhidos && std::find(linhas.begin(), linhas.end(), atual) == linhas.end())
      linhas.push_back(atual);
  }
  if (linhas.empty()) linhas.push_back(atual);

  // Every title about to be settled goes through the species check, a lone
  // current title included.
  LimpaClausulaIn(1);
  for (int linha : linhas) {
    Q_Titulo_Aberto->SetRecNo(linha);
    InsereClausulaIn(1, Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value());
  }
  // Back to the clerk's row: BaixaUmTitulo settles the current record, and in return mode the
  // settlement company comes from the title.
  Q_Titulo_Aberto->SetRecNo(atual);
  {
    auto bloqueados =
        AbreQuery(kSqlEspeciesBloqueadas,
                  {{"codigo_tipo_baixa", Variant(StrToFloatDef(Trim(Edit3->Text()), 0))}});
    if (!bloqueados->IsEmpty()) {
      std::string numeros;
      for (bloqueados->First(); !bloqueados->Eof(); bloqueados->Next()) {
        if (!numeros.empty()) numeros += ", ";
        numeros += bloqueados->FieldByName("NUMERO_TITULO")->AsString();
      }
      Recusa(
          "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) "
          "título(s): " +
              numeros + "!",
          mtInformation);
    }
  }
  auto parametros = AbreQuery(kSqlParametros, {{"empresa", EmpresaBaixa()}});
  if (parametros->IsEmpty())
    Recusa("Atenção! É preciso configurar a tabela de parâmetros financeiros!", mtWarning);

  // AbreTrabalho leaves a filter in the query's SQL. This puts the base text back on every way
  // out, after Reativa_Sql on the normal one and also when a step throws.
  ScopeExit volta([this] {
    Q_Recebimento_Titulo->Close();
    Q_Recebimento_Titulo->SQL.SetText(sql_anterior);
  });
  if (umTitulo) {
    BaixaUmTitulo(*parametros);
  } else {
    AbreTrabalho("");
    // Keeps the grid from following the cursor through the rows; the inner guard turns it back on
    // even if a row fails.
    Q_Titulo_Aberto->DisableControls();
    {
      ScopeExit reabilita([this] { Q_Titulo_Aberto->EnableControls(); });
      for (int linha : linhas) {
        Q_Titulo_Aberto->SetRecNo(linha);
        PreparaLinha(*parametros, false);
      }
    }
    // The chosen rows are already in the work table, so the selection is no longer needed and must
    // not carry over to the next settlement.
    DBGrid3DBTableView1->ClearSelection();
    BaixaVarios(*parametros);
  }
  Reativa_Sql();
}

// Settles the current title alone: it prepares the work row, lets the clerk adjust it in the
// detail dialog and, once confirmed, records it. Leaving the dialog any other way writes no
// settlement.
void TF_Recebimento_Titulo::BaixaUmTitulo(TDataSet&) {
  auto parametros = AbreQuery(kSqlParametros, {{"empresa", EmpresaBaixa()}});
  AbreTrabalho("");
  // Only a full goods return settles with zero amounts; a partial one proposes the usual ones.
  PreparaLinha(*parametros, devolucao && devolucao_integral);
  const std::string chave =
      NumeroSQL(Q_Titulo_Aberto->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  // Reopened on this title alone, so the dialog edits the row as read back from the work table.
  AbreTrabalho("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (" + chave + ")\n");

  F_Recebimento_Titulo_Banco_Detalhe = new TF_Recebimento_Titulo_Banco_Detalhe(this);
  int tag = 0;
  {
    ScopeExit libera([] {
      delete F_Recebimento_Titulo_Banco_Detalhe;
      F_Recebimento_Titulo_Banco_Detalhe = nullptr;
    });
    F_Recebimento_Titulo_Banco_Detalhe->DBDateEdit1->SetEnabled(true);
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(Q_Recebimento_Titulo);
    // Copied out while the dialog still exists, because the guard deletes it at the end of this
    // block. A Tag of 1 is the only confirmation.
    tag = F_Recebimento_Titulo_Banco_Detalhe->Tag;
  }
  if (tag != 1) return;
  // The settlement row and the title's write-off go together or not at all.
  TDataSet& w = *Q_Recebimento_Titulo;
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlRecebimentoFatura,
               {{"SEQUENCIAL_TITULO_RECEBER", w.FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value()},
                {"CONTA_ACRESCIMO1", w.FieldByName("CONTA_ACRESCIMO1")->Value()},
                {"CODIGO_TIPO_BAIXA", w.FieldByName("CODIGO_TIPO_BAIXA")->Value()},
                {"VALOR_BRUTO", w.FieldByName("VALOR_BRUTO")->Value()},
                {"VALOR_LIQUIDO", w.FieldByName("VALOR_LIQUIDO")->Value()},
                {"ACRESCIMO1", w.FieldByName("ACRESCIMO1")->Value()},
                {"ACRESCIMO2", w.FieldByName("ACRESCIMO2")->Value()},
                {"DESCONTO1", w.FieldByName("DESCONTO1")->Value()},
                {"DESCONTO2", w.FieldByName("DESCONTO2")->Value()},
                {"DATA", w.FieldByName("DATA")->Value()},
                {"CONTA_ACRESCIMO2", w.FieldByName("CONTA_ACRESCIMO2")->Value()},
                {"CONTA_DESCONTO1", w.FieldByName("CONTA_DESCONTO1")->Value()},
                {"CONTA_DESCONTO2", w.FieldByName("CONTA_DESCONTO2")->Value()},
                {"OBSERVACAO", w.FieldByName("OBSERVACAO")->Value()}});
    // Must follow the insert, as it sums the recorded rows. If the clerk lowered the gross to
    // 400.00 on an open 1000.00, the title stays open with 600.00.
    AtualizaSituacaoTitulos({w.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat()});
  });
}

// Hands the work rows to the conversion dialog, once they are known to belong to one client. The
// guard deletes the dialog and clears its global, also when opening the target query fails.
void TF_Recebimento_Titulo::Converte() {
  auto clientes = AbreQuery(kSqlClientesTrabalho);
  if (clientes->RecordCount() > 1)
    Recusa("ATENÇÃO: Os titulos devem ser do mesmo cliente !", mtError);
  F_Recebimento_Titulo_Conversao = new TF_Recebimento_Titulo_Conversao(this);
  ScopeExit libera([] {
    delete F_Recebimento_Titulo_Conversao;
    F_Recebimento_Titulo_Conversao = nullptr;
  });
  F_Recebimento_Titulo_Conversao->Q_Titulo_Destino->Close();
  F_Recebimento_Titulo_Conversao->Q_Titulo_Destino->Open();
  F_Recebimento_Titulo_Conversao->ShowModal();
}

// Adds up the net and collects the keys in one pass, then reopens the work rows on those keys and
// branches on the type's kind. At least one row exists, since b_baixarClick falls back to the
// current title, so the IN list is never empty. Kinds other than V, C and B end here without a
// settlement.
void TF_Recebimento_Titulo::BaixaVarios(TDataSet&) {
  double total = 0;
  std::string chaves;
  for (Q_Recebimento_Titulo->First(); !Q_Recebimento_Titulo->Eof(); Q_Recebimento_Titulo->Next()) {
    total += ValorOuZero(Q_Recebimento_Titulo->FieldByName("VALOR_LIQUIDO")->Value());
    if (!chaves.empty()) chaves += ",";
    chaves += NumeroSQL(Q_Recebimento_Titulo->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
  }
  AbreTrabalho(
      "AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (" +
      chaves + ")\n");
  if (v_tipo_baixa == "V") return Converte();
  if (v_tipo_baixa == "C") return BaixaCheque();
  if (v_tipo_baixa != "B") return;
  F_Recebimento_Titulo_Banco = new TF_Recebimento_Titulo_Banco(this);
  ScopeExit libera([] {
    delete F_Recebimento_Titulo_Banco;
    F_Recebimento_Titulo_Banco = nullptr;
  });
  TF_Recebimento_Titulo_Banco& b = *F_Recebimento_Titulo_Banco;
  b.DateEdit1->SetText(DataBase->Text());
  b.Label9->Caption = FormatFloat("#,###,###,##0.00", total);
  // A single title lends its number to the movement; several share one general text.
  b.Edit7->SetText(Q_Recebimento_Titulo->RecordCount() == 1
                       ? Q_Recebimento_Titulo->FieldByName("NUMERO_TITULO")->AsString()
                       : std::string("DIVERSOS"));
  auto historico = AbreQuery(kSqlHistoricoEmpresa, {{"codigo_empresa", EmpresaBaixa()}});
  b.Edit5->SetText(historico->IsEmpty() ? std::string()
                                        : historico->FieldByName("CODIGO_HISTORICO")->AsString());
  b.ConfereHistorico(true);
  b.Label14->Caption =
      historico->IsEmpty() ? std::string() : historico->FieldByName("DESCRICAO")->AsString();
  Q_Movimento->Close();
  Q_Movimento->ParamByName("sequencial_movimento_bancario").SetValue(Variant(0.0));
  Q_Movimento->Open();
  b.operacao = "N";
  b.ShowModal();
}

}  // namespace vorta
