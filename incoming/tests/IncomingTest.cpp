/*
 * Prepares the database, the dialogs and the scripted answers that the tests of incoming notes
 * start from. The constructor seeds the master data and selects company 1; a case then adds its
 * notes, opens the list and drives the screens through user clicks. Answers to modal dialogs must
 * be registered before the click that opens them. TearDown puts back the validation routine if a
 * case replaced it and clears the form globals before the base cleans up.
 */
#include "incoming/tests/IncomingTest.h"

#include <cstdio>

#include "database/packages/PackageHelpers.h"
#include "frame/C_PesquisaGlobal.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/C_PesquisaGlobal5Report.h"
#include "frame/RotinasDigitos.h"
#include "incoming/U_Consulta_Divergencia_Baixar.h"
#include "incoming/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// Puts itself in front of the scripted interaction, so that acao can run at the moment a question
// containing trecho appears, before it is answered. The answer itself still comes from ui.
AoPerguntar::AoPerguntar(ScriptedInteraction& ui, std::string trecho, std::function<void()> acao)
    : ui_(ui), trecho_(std::move(trecho)), acao_(std::move(acao)) {
  SetInteraction(this);
}

// Hands the dialogs back to the scripted interaction, which must therefore outlive this object.
AoPerguntar::~AoPerguntar() { SetInteraction(&ui_); }

void AoPerguntar::Confere(const std::string& text) {
  if (!acao_ || text.find(trecho_) == std::string::npos) return;
  // Moved out and cleared before it runs, because the action may itself raise a question with the
  // same text. It so runs once at most, on the first match.
  auto acao = std::move(acao_);
  acao_ = nullptr;
  acao();
}

TModalResult AoPerguntar::messageDlg(const std::string& text, TMsgDlgType kind,
                                     TMsgDlgButtons buttons, int helpContext) {
  Confere(text);
  return ui_.messageDlg(text, kind, buttons, helpContext);
}

int AoPerguntar::messageBox(const std::string& text, const std::string& caption, int flags) {
  Confere(text);
  return ui_.messageBox(text, caption, flags);
}

// The three rules apply to entry category 1, and the ICMS one only from MG to MG, so a note must
// fit these to be taxed by them. CFOP, PIS/COFINS situation and rates vary by case; ICMS stays at
// 12 and IPI at 0. The row ids are fixed, so a second call in one case would insert the same ids
// again.
void IncomingTest::RegrasImpostoAutomatico(int cfop, const std::string& pisCofins, double pis,
                                           double cofins) {
  db.exec("UPDATE VORTA.CONFIG_VORTA SET INICIO_IMPOSTO_ENTRADA_AUTO = 45292");
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, UF_ORIGEM, UF_DESTINO, CODIGO_NATUREZA_OPERACAO, "
      "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, CREDITA_ICMS) VALUES (31, 1, 'MG', 'MG', :CFOP, "
      "'000', 12, 1)",
      {{"CFOP", Variant(cfop)}});
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_IPI (ID_PARAMETRO_IMP_ENT_IPI, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA) VALUES (32, 1, '003', 0)");
  db.exec(
      "INSERT INTO VORTA_FIS.PARAMETRO_IMP_ENT_PISCOFINS (ID_PARAMETRO_IMP_ENT_PISCOFINS, "
      "SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_PIS, ALIQUOTA_COFINS) "
      "VALUES (33, 1, :CST, :PIS, :COFINS)",
      {{"CST", Variant(pisCofins)}, {"PIS", Variant(pis)}, {"COFINS", Variant(cofins)}});
}

IncomingTest::IncomingTest(const std::string& usuario) : FrameTest(usuario) {
  // Entities come before the suppliers and customers that point to them: supplier 50 to entity
  // 150, 51 to 151 and customer 60 to 160. Supplier 50 is in SP and 51 in MG, the state of company
  // 1, which gives cases both an interstate and an internal purchase. The name of supplier 51
  // contains % and _, which are wildcards in a LIKE search.
  for (
      const char* sql : {
          "INSERT INTO VORTA.CONFIG_VORTA (CODIGO_PAIS_EMPRESA, ATIVA_NOTA_ENTRADA_UNIFICADA) "
          "VALUES (1058, 1)",
          "INSERT INTO VORTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, NOME) VALUES (1, 1058, 'BRASIL')",
          "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CNPJ, UF, ID_PAIS) "
          "VALUES (1, 'FRIGORIFICO MODELO LTDA', '11.222.333/0001-81', '11.222.333/0001-81', "
          "'MG', 1)",
          "INSERT INTO VORTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, CNPJ, UF, ID_PAIS) "
          "VALUES (2, 'FILIAL PAULISTA LTDA', '11.222.333/0002-62', '11.222.333/0002-62', 'SP', 1)",
          "INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('MG', 'MINAS GERAIS')",
          "INSERT INTO VORTA_MAT.ESTADO (UF, NOME) VALUES ('SP', 'SAO PAULO')",
          "INSERT INTO VORTA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (1, 'REAL')",
          "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1)",
          "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (2)",
          "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, "
          "ESPECIE_PADRAO, SERIE_PADRAO, ELETRONICO) VALUES (1, '55', 'NOTA FISCAL ELETRONICA', "
          "'NFE', '1', 1)",
          "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, "
          "ESPECIE_PADRAO, SERIE_PADRAO, ELETRONICO) VALUES (2, '01', 'NOTA FISCAL', 'NF', '1', 0)",
          "INSERT INTO VORTA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, "
          "ESPECIE_PADRAO, SERIE_PADRAO, ELETRONICO) VALUES (3, '57', 'CONHECIMENTO DE TRANSPORTE "
          "ELETRONICO', 'CTE', '1', 1)",
          "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
          "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO) VALUES (1, 'COMPRA DE "
          "MATERIAL', 1, 0, 1, 0)",
          "INSERT INTO VORTA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
          "ID_MODELO_DOCUMENTO_EFD, DEVOLUCAO, ATIVA, IMPRIME_NOTA_DEVOLUCAO) VALUES (2, 'DEVOLUCAO DE "
          "VENDA', 1, 1, 1, 0)",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, UF) "
          "VALUES (150, 150, 'FRIGORIFICO BOI GORDO', '44.555.666/0001-99', 'SP')",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, UF) "
          "VALUES (151, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG')",
          "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CNPJ_CPF, UF) "
          "VALUES (160, 160, 'ACOUGUE CENTRAL', '22.333.444/0001-55', 'MG')",
          "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF, "
          "SITUACAO) VALUES (50, 150, 'FRIGORIFICO BOI GORDO', '44.555.666/0001-99', 'SP', 'A')",
          "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF, "
          "SITUACAO) VALUES (51, 151, 'EMBALAGENS 10%_OFF', '77.888.999/0001-00', 'MG', 'A')",
          "INSERT INTO VORTA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, UF) "
          "VALUES (60, 160, 'ACOUGUE CENTRAL', '22.333.444/0001-55', 'MG')",
      })
    db.exec(sql);
  // Comes after the seeding, when the rows of company 1 exist.
  db.exec("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); END;");
  // The search dialogs the library makes when the host loads it.
  F_PesquisaGlobal = make<TF_PesquisaGlobal>(&Application(), "F_PesquisaGlobal");
  F_PesquisaGlobal5 = make<TF_PesquisaGlobal5>(&Application(), "F_PesquisaGlobal5");
  F_PesquisaGlobal5Report =
      make<TF_PesquisaGlobal5Report>(&Application(), "F_PesquisaGlobal5Report");
  // Every save of the detail screen closes the note, and closing shows the
  // divergences it found; the clerk reads them and leaves the dialog.
  // Cases about the divergences read them from ui.log().
  ui.onModal<TF_Consulta_Divergencia_Detalhe_Novo>(
      [](TF_Consulta_Divergencia_Detalhe_Novo& f) { f.B_Sair->userClick(); }, true);
}

void IncomingTest::TearDown() {
  // Without this the scripted routine would stay registered for whatever uses the registry next.
  if (trocouValidacao_) TestPackages().Register(validacaoOriginal_);
  trocouValidacao_ = false;
  F_Nota_Entrada_Novo = nullptr;
  F_Nota_Entrada_Detalhe_Novo = nullptr;
  FrameTest::TearDown();
}

void IncomingTest::InsereNota(const Nota& n) {
  std::string colunas =
      "SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, SERIE, ESPECIE, SITUACAO, DATA_ENTRADA, "
      "DATA_EMISSAO, CODIGO_EMPRESA, SEQUENCIAL_CATEGORIA_ENTRADA, CODIGO_INDICE, ORIGEM, "
      "VALOR_TOTAL";
  std::string valores = ":S, :N, '1', 'NFE', :SITUACAO, :E, :E, :EMPRESA, :C, 1, 'M', 100";
  colunas += n.categoria == kDevolucao ? ", CODIGO_CLIENTE" : ", CODIGO_FORNECEDOR";
  valores += ", :F";
  // The extra values are pasted in as SQL, so a text must bring its own quotes, and a column named
  // above can't be given again, since an INSERT accepts each column once.
  for (const auto& [coluna, valor] : n.colunas) {
    colunas += ", " + coluna;
    valores += ", " + valor;
  }
  db.exec("INSERT INTO VORTA_MAT.NOTA_ENTRADA (" + colunas + ") VALUES (" + valores + ")",
          {{"S", Variant(n.sequencial)},
           {"N", Variant(n.numero)},
           {"SITUACAO", Variant(n.situacao)},
           {"E", Variant(TDateTime(n.entrada))},
           {"EMPRESA", Variant(n.empresa)},
           {"C", Variant(n.categoria)},
           {"F", Variant(n.fornecedor)}});
}

std::string IncomingTest::Chave(int uf, const std::string& aamm, const std::string& cnpj,
                                int modelo, int serie, int numero) {
  char corpo[64];
  // Lays out 43 digits: state 2, year and month 4, CNPJ 14, model 2, series 3, number 9, a fixed 1
  // and the number again in 8; the check digit makes 44. Number 7 appears as 000000007 and
  // 00000007. The CNPJ must come without punctuation and the number must fit in 8 digits, or the
  // key grows too long.
  std::snprintf(corpo, sizeof corpo, "%02d%s%s%02d%03d%09d1%08d", uf, aamm.c_str(), cnpj.c_str(),
                modelo, serie, numero, numero);
  const std::string semDigito(corpo);
  return semDigito + Modulo11(semDigito, 9, false);
}

void IncomingTest::NaNota(int numero,
                          const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& acao) {
  if (!lista) AbreLista();
  // A failed ASSERT leaves only this method; the calling test goes on, without acao having run.
  ASSERT_TRUE(lista->Q_Nota_Entrada->Locate("NOTA_ENTRADA", Variant(numero)));
  // Registered before the click, which opens the screen as a modal dialog. The handler captures
  // acao by reference, so it has to run within this call. The note is read by d.Nota() after acao,
  // so leaving takes account of what acao changed.
  ui.onModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
    acao(d);
    SaiSemGravar(d, d.Nota());
  });
  lista->B_Altera->userClick();
}

// Application owns the form, and the global is set to the same object for code that reaches the
// list through it. Show returns at once, which leaves the list open for the case to work on.
TF_Nota_Entrada_Novo& IncomingTest::AbreLista() {
  lista = make<TF_Nota_Entrada_Novo>(&Application(), "F_Nota_Entrada_Novo");
  F_Nota_Entrada_Novo = lista;
  lista->Show();
  return *lista;
}

// May be called with no list open. Clearing lista makes the next NaNota open a new list.
void IncomingTest::FechaLista() {
  if (lista) lista->Free();
  lista = nullptr;
  F_Nota_Entrada_Novo = nullptr;
  F_Nota_Entrada_Detalhe_Novo = nullptr;
}

// Needs an open list. A query not yet opened gives an empty result. Reading moves the cursor
// through all rows and leaves it on the first, so a row selected before is no longer current.
std::vector<int> IncomingTest::NumerosListados() {
  std::vector<int> r;
  TQuery* q = lista->Q_Nota_Entrada;
  if (!q->Active()) return r;
  for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FieldByName("NOTA_ENTRADA")->AsInteger());
  q->First();
  return r;
}

// Fills in field, operator and value before the click, as the search reads them from the controls.
// The list must be open; NumerosListados then gives the notes found.
void IncomingTest::Pesquisa(const std::string& campo, const std::string& operador,
                            const std::string& valor) {
  lista->ComboCampo->SetText(campo);
  lista->ComboOperador->SetText(operador);
  lista->Word_Search->SetText(valor);
  lista->btnLocaliza->userClick();
}

}  // namespace vorta

namespace vorta {

// Call it before the step that opens the dialog. An empty text stands for the clerk cancelling.
// The text is captured by value because the handler runs after this method has returned.
void IncomingTest::JustificaBaixa(const std::string& texto) {
  ui.onModal<TF_Consulta_Divergencia_Baixar>([texto](TF_Consulta_Divergencia_Baixar& j) {
    if (texto.empty()) {
      j.B_Cancela->userClick();
      return;
    }
    j.Memo1->typeText(texto);
    j.B_OK->userClick();
  });
}

void IncomingTest::ValidacaoEncontra(std::vector<std::pair<std::string, std::string>> linhas,
                                     int sequencial) {
  PackageRegistry& registry = TestPackages();
  // Only the first call saves the routine; on a second one the registry already holds the
  // replacement, and saving that would lose the real one for TearDown.
  if (!trocouValidacao_)
    validacaoOriginal_ = *registry.Find("VORTA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA");
  trocouValidacao_ = true;
  // The first text of each pair goes to TIPO and the second to TIPO_DIVERGENCIA; each row starts
  // in situation 'P'.
  constexpr const char* kInsere =
      "INSERT INTO VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, "
      "SEQUENCIAL_NOTA_ENTRADA, TIPO, TIPO_DIVERGENCIA, SITUACAO, DESCRICAO) VALUES "
      "(VORTA_MAT.SQ_NOTA_ENTRADA_DIVERGENCIA.NEXTVAL, :N, :T, :O, 'P', 'X')";
  // Starting from a copy keeps the rest of the registration, so callers still find the routine as
  // before and only its body differs.
  PackageRoutine troca = validacaoOriginal_;
  // Acts on whichever note is validated, taken from the first argument, and holds its own copy of
  // linhas for runs after this method returns. NVL lets rows with a null situation be deleted too,
  // as a plain comparison with null is never true. With one resolved row and two pairs, the note
  // ends up with three rows.
  troca.Body = [linhas](Connection& c, std::vector<PackageArg>& args) -> Variant {
    // Divergences resolved since they were found stay, as the fixture's
    // validation keeps them.
    Exec(c,
         "DELETE FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N AND "
         "NVL(SITUACAO, ' ') <> 'R'",
         {{"N", args[0].Value}});
    for (const auto& [tipo, origem] : linhas)
      Exec(c, kInsere, {{"N", args[0].Value}, {"T", Variant(tipo)}, {"O", Variant(origem)}});
    return Variant();
  };
  registry.Register(troca);
  // Here the resolved rows go as well, so the given note starts with exactly the listed
  // divergences, even before a validation runs.
  db.exec("DELETE FROM VORTA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA = :N",
          {{"N", Variant(sequencial)}});
  for (const auto& [tipo, origem] : linhas)
    db.exec(kInsere, {{"N", Variant(sequencial)}, {"T", Variant(tipo)}, {"O", Variant(origem)}});
}

}  // namespace vorta
