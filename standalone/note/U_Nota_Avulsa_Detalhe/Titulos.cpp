// The receivable titles of the note: listing, generating them in the
// database, the total check, and the receivables screen for a new or a
// changed title.
#include "frame/RotinasBD.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/returns/TelasFinanceiras.h"

namespace vorta {

using namespace detalhe_avulsa;

namespace {

const char* const kSqlSomaTitulos = R"sql(
SELECT /*PRG #4486*/ NVL(SUM(T.VALOR), 0) TOTAL
  FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER R, VORTA_FIN.TITULO_RECEBER T
 WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
)sql";

const char* const kSqlExcluiRelacionamentoTitulo = R"sql(
DELETE FROM VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

const char* const kSqlExcluiTitulo = R"sql(
DELETE FROM VORTA_FIN.TITULO_RECEBER
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

constexpr const char* kFormatoValor = "##,###,##0.00";

}  // namespace

void TF_Nota_Avulsa_Detalhe::AbreTitulos() {
  Reabre(Q_Titulo_Receber,
         {{"sequencial_nota_saida", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
}

void TF_Nota_Avulsa_Detalhe::GeraTitulos() {
  RecusaNaConsulta();
  Q_Gera_Titulo->ParamByName("SEQUENCIAL_NOTA_SAIDA")
      .SetValue(Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
  NaTransacao(*Q_Gera_Titulo->Database(), [this] { Q_Gera_Titulo->ExecSQL(); });
}

void TF_Nota_Avulsa_Detalhe::AtualizaTitulosCliente() {
  AbreTitulos();
  const bool semTitulos = Q_Titulo_Receber->IsEmpty();
  const bool livre = semTitulos && Texto(Nota(), "SITUACAO") != "I";
  DBEdit1->SetEnabled(livre);
  b_cliente->SetEnabled(livre);
}

void TF_Nota_Avulsa_Detalhe::Q_Titulo_ReceberAfterOpen(TDataSet& DataSet) {
  for (const char* campo :
       {"VALOR", "VALOR_RECEBIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
    if (TField* f = DataSet.FindField(campo)) f->DisplayFormat = kFormatoValor;
  if (DataSet.IsEmpty()) {
    if (Texto(Nota(), "SITUACAO") != "I") {
      DBEdit1->SetEnabled(true);
      b_cliente->SetEnabled(true);
    }
  } else {
    DBEdit1->SetEnabled(false);
    if (b_cliente->Enabled()) b_cliente->SetEnabled(false);
  }
  MantemTravas();
}

void TF_Nota_Avulsa_Detalhe::HabilitaTitulos() {
  const bool livre = DetalhesAlteraveis();
  const bool titulo = livre && !Vazio(Q_Titulo_Receber);
  b_add_titulo->SetEnabled(livre);
  b_modifica_titulo->SetEnabled(titulo);
  b_exclui_titulo->SetEnabled(titulo);
  Adiciona2->Enabled = livre;
  Modifica2->Enabled = titulo;
  Exclui2->Enabled = titulo;
}

void TF_Nota_Avulsa_Detalhe::Total_Titulo() {
  if (vObrigatorioTituloReceber == 2) return;
  AbreTitulos();
  TQuery* n = Nota();
  auto q = AbreQuery(kSqlSomaTitulos,
                     {{"SEQUENCIAL_NOTA_SAIDA", n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
  // In cents, as the two figures are shown.
  const std::string soma = FormatFloat("##,###,###,##0.00", q->FieldByName("TOTAL")->AsFloat());
  const std::string total = FormatFloat("##,###,###,##0.00", Numero(n, "VALOR_TOTAL"));
  if (soma != total)
    MessageDlg("AVISO: O valor total das duplicatas ( " + soma +
                   " ) não confere com o total da nota ( " + total + " ) !",
               mtInformation, {mbOK});
}

void TF_Nota_Avulsa_Detalhe::b_add_tituloClick(TObject*) {
  if (!b_add_titulo->Enabled() || !DetalhesAlteraveis()) return;
  GravaNotaAntes(true);
  if (vObrigatorioTituloReceber == 2)
    Recusa(
        "Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento de "
        "Título a Receber! Verifique!",
        mtWarning);
  TQuery* n = Nota();
  TAberturaTituloReceber a;
  a.Empresa = Variant(Lista()->Empresa());
  a.SeqNotaSaida = n->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
  a.Novo = true;
  const Variant cliente = n->FieldByName("CODIGO_CLIENTE")->Value();
  // The title shows its client by name, and the list's check of an
  // inactivated client runs on a client that has one.
  const Variant nomeCliente = n->FieldByName("RAZAO_SOCIAL_CLIENTE")->Value();
  const Variant seq = a.SeqNotaSaida;
  const Variant moeda = n->FieldByName("CODIGO_INDICE")->Value();
  const Variant empresa = a.Empresa;
  a.AposInserir = [=](TDataSet& t) {
    t.FieldByName("CODIGO_EMPRESA")->SetValue(empresa);
    t.FieldByName("CODIGO_CLIENTE")->SetValue(cliente);
    t.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetValue(nomeCliente);
    t.FieldByName("ORIGEM")->SetValue(Variant("F"));
    t.FieldByName("SEQUENCIAL_NOTA_SAIDA")->SetValue(seq);
    t.FieldByName("CODIGO_ESPECIE")->SetValue(Variant("DUP"));
    t.FieldByName("CODIGO_INDICE")->SetValue(moeda);
  };
  AbreTituloReceber(a);
  AbreTitulos();
  Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::b_modifica_tituloClick(TObject*) {
  if (!b_modifica_titulo->Enabled() || !DetalhesAlteraveis()) return;
  if (!Vazio(Q_Titulo_Receber)) {
    TAberturaTituloReceber a;
    a.Empresa = Variant(Lista()->Empresa());
    a.Chave = Q_Titulo_Receber->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
    a.Aberto = a.Liquidado = a.Vencido = "S";
    a.SeqNotaSaida = Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value();
    AbreTituloReceber(a);
    AbreTitulos();
  }
  Total_Titulo();
}

void TF_Nota_Avulsa_Detalhe::b_exclui_tituloClick(TObject*) {
  if (!b_exclui_titulo->Enabled() || !DetalhesAlteraveis() || Vazio(Q_Titulo_Receber)) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  const Variant titulo = Q_Titulo_Receber->FieldByName("SEQUENCIAL_TITULO_RECEBER")->Value();
  NaTransacao(*Q_Titulo_Receber->Database(), [&] {
    ExecutaSQL(kSqlExcluiRelacionamentoTitulo, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
    ExecutaSQL(kSqlExcluiTitulo, {{"SEQUENCIAL_TITULO_RECEBER", titulo}});
  });
  AbreTitulos();
  Total_Titulo();
}

}  // namespace vorta
