// The two promissory notes of the current payable: the promissory note of a
// service note, signed by the employee chosen as issuer, and the rural
// promissory note the company issues for what it bought. Each prints the
// same note twice on one page.
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasDataSet.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoNumero.h"
#include "frame/U_Preview.h"
#include "livestock/settlement/RotinasAcerto.h"
#include "livestock/settlement/U_NotaEntrada.h"
#include "livestock/settlement/U_NotaEntradaDetalhe.h"
#include "livestock/settlement/U_NotaEntradaDetalheCompraReferente.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Extenso.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The aliases decide what the report prints. "Filial" is street and number, "Endereço" is city and
// postal code, and FAX is really the TELEFONE column, so the Fone/Fax box shows the telephone. The
// item callbacks look the columns up by these names, so renaming an alias here means changing the
// callbacks in MontaPromissorias too.
const char* const kSqlEmpresa = R"sql(
SELECT /*PRG# 3337*/ CODIGO_EMPRESA, RAZAO_SOCIAL, UF, ENDERECO || ' ' || NUMERO "Filial",
       CIDADE || '-' || CEP "Endereço", CIDADE || ' - ' || UF cidade_uf, CIDADE, TELEFONE FAX, CGC,
       INSCRICAO_ESTADUAL
  FROM VORTA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Turns an entity type's code into its row, whose id_tipo_entidade the employee search below
// filters on.
const char* const kSqlTipoEntidade = R"sql(
SELECT /*PRG# 3337*/ * FROM VORTA_VEN.TIPO_ENTIDADE WHERE codigo_tipo_entidade = :codigo_tipo_entidade
)sql";

// The employees who may sign a promissory note.
const char* const kSqlPesquisaEmitente = R"sql(
SELECT /*PRG# 3337*/ DISTINCT E.codigo_entidade "Entidade", E.NOME "Nome", E.CPF_CNPJ
  FROM VORTA_VEN.ENTIDADE E, VORTA_VEN.RELACIONAMENTO_ENTIDADE R
 WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE
)sql";

// Loads the one person picked as issuer. Street and number are joined under the name ENDERECO,
// which is what the issuer's address item reads.
const char* const kSqlEntidade = R"sql(
SELECT /*PRG# 3337*/ id_entidade, nome, cpf_cnpj, endereco || ' ' || numero endereco
  FROM VORTA_VEN.ENTIDADE WHERE codigo_entidade = :codigo_entidade
)sql";

// A SUM without GROUP BY gives one row even when the note has no matching items; the sum is then
// null.
const char* const kSqlCabecas = R"sql(
SELECT /*PRG# 3337*/ SUM(QUANTIDADE) QUANTIDADE_CABECAS FROM VORTA_PEC.ITEM_ESPECIE_NOTA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// This is a codigo_tipo_entidade, not an id_tipo_entidade. SpeedButton24Click looks up the
// matching id before it searches for employees.
constexpr int kTipoFuncionario = 7;

}  // namespace

// The vorta:: prefix is needed: inside the class the bare name means this method, which would call
// itself without end.
std::string TF_NotaEntradaDetalhe::DiaExtenso(int dia) const { return vorta::DiaExtenso(dia); }

// Both accessors dereference the owning pointers, so they may be used only after MontaPromissorias
// has created the reports.
TBandedReport& TF_NotaEntradaDetalhe::ppReportNPNotaServico() { return *npServico_; }
TBandedReport& TF_NotaEntradaDetalhe::ppReportNPR() { return *npRural_; }

// Builds both layouts once; the click handlers then reuse them. The text callbacks keep only the
// form pointer and column names and read the datasets when an item is printed, so each preview
// shows the rows current at that moment. It must run before either click handler, since they use
// the queries and reports created here.
void TF_NotaEntradaDetalhe::MontaPromissorias() {
  Q_Empresa = QueryDaTela(this, "Q_Empresa", kSqlEmpresa);
  // These columns are built by concatenation, so their type and a length of 200 are stated here.
  // The third is the unquoted cidade_uf of the SQL, named in capitals.
  for (const char* c : {"Filial", "Endereço", "CIDADE_UF"})
    Q_Empresa->SetFieldType(c, ftString, 200);
  Q_Entidade = QueryDaTela(this, "Q_Entidade", kSqlEntidade);
  Q_Entidade->SetFieldType("ENDERECO", ftString, 200);
  // The reports are bound to the company query, not to the payable. The payable's values come from
  // the current row of Q_Titulo_Pagar through the callbacks. The reports get this pipeline as a
  // plain pointer, so it has to be created before monta is called and must outlive them.
  pipeline_ = std::make_unique<TDataSetPipeline>(*Q_Empresa);
  extenso_ = std::make_unique<TExtenso>(nullptr);
  extenso_->Real = "real";
  extenso_->Reais = "reais";
  extenso_->Centavo = "centavo";
  extenso_->Centavos = "centavos";
  // Makes a callback that prints one column of the current payable. Only the pointer to the column
  // name is kept, so pass string literals, which outlive the report.
  auto titulo = [this](const char* campo) {
    return [this, campo](TReportItem&, std::string& t) {
      t = Q_Titulo_Pagar->FieldByName(campo)->AsString();
    };
  };
  // Same idea for the company, with optional text after the value: empresa("CIDADE", ", ") prints
  // the city, a comma and a space, ready for the issue date beside it. The suffix is copied into a
  // string that the callback owns.
  auto empresa = [this](const char* campo, const char* depois = "") {
    std::string resto = depois;
    return [this, campo, resto](TReportItem&, std::string& t) {
      t = Q_Empresa->FieldByName(campo)->AsString() + resto;
    };
  };
  // Q_Entidade gets its row only when an issuer is picked, so a closed or empty query gives blank
  // text instead of a failed field read.
  auto entidade = [this](const char* campo) {
    return [this, campo](TReportItem&, std::string& t) {
      t = Q_Entidade->Active() && !Q_Entidade->IsEmpty()
              ? Q_Entidade->FieldByName(campo)->AsString()
              : std::string();
    };
  };
  // "Dia" arrives as text, so it is turned into a number and cut to an int before it is put into
  // words. "Mes Ano Vencimento" then completes the due date after "dia(s) do mes de".
  auto dia = [this](TReportItem&, std::string& t) {
    t = DiaExtenso(
            static_cast<int>(TextoParaValor(Q_Titulo_Pagar->FieldByName("Dia")->AsString(), 0))) +
        " dia(s) do mes de " + Q_Titulo_Pagar->FieldByName("Mes Ano Vencimento")->AsString();
  };
  // The unit words were set in lower case above; the whole amount is put in capitals here and
  // closed in parentheses.
  auto quantia = [this](TReportItem&, std::string& t) {
    t = "(" + AnsiUpperCase(extenso_->GetExtenso(NumeroCampo(Q_Titulo_Pagar, "VALOR"))) + ")";
  };
  // The amount in words is the note's legal amount: a million with centavos
  // runs longer than a line, so it wraps inside the margins and what is
  // printed under it moves down with it.
  auto extensoEmLinhas = [&quantia](TReportBand& d, const std::string& nome, double top) {
    TReportItem& m = d.Add(TItemKind::Memo, nome, 10, top, 185, 5);
    m.Stretch = true;
    // The helper holds quantia by reference but runs only inside this method. The item receives
    // its own copy, which needs nothing but the form pointer, so it stays usable after the local
    // lambda is gone.
    m.OnGetText = quantia;
  };
  auto valor = [this](TReportItem&, std::string& t) {
    t = FormatFloat("#,##0.00", NumeroCampo(Q_Titulo_Pagar, "VALOR"));
  };
  // Takes the owning member by reference, so the new report belongs to the form and the band
  // handed back stays valid. The explicit return type matters: without it the lambda would return
  // a copy of the band, and items added to it would not reach the report.
  auto monta = [this](std::unique_ptr<TBandedReport>& r, const char* nome, const char* tituloRel,
                      double altura) -> TReportBand& {
    r = std::make_unique<TBandedReport>();
    r->Name = nome;
    r->Title = tituloRel;
    r->MarginLeft = r->MarginTop = r->MarginRight = r->MarginBottom = 6.35;
    r->DataPipeline = pipeline_.get();
    TReportBand& d = r->DetailBand();
    d.Height = altura;
    return d;
  };
  {
    // The height of 240 is two copies of 120 each; the offset in the loop has to change with it.
    TReportBand& d = monta(npServico_, "ppReportNPNotaServico", "Nota Promissória", 240);
    for (int via = 0; via < 2; ++via) {
      // Every vertical position is relative to the copy: the title sits at 2 on the first and at
      // 122 on the second.
      const double y = via * 120;
      // The suffix "1" or "2" keeps item names distinct between the copies.
      const std::string s = std::to_string(via + 1);
      d.AddLabel("lblTitulo" + s, "Nota Promissória ", 10, y + 2);
      d.AddLabel("lblNumero" + s, "Número", 10, y + 10);
      d.AddLabel("lblNaoNegociavel" + s, "Não Negociável", 30, y + 10);
      d.AddLabel("lblVencimento" + s, "Vencimento", 80, y + 10);
      d.AddLabel("txtVencimento" + s, "", 105, y + 10, 80).OnGetText = titulo("Vencimento NP");
      d.AddLabel("lblSifrao" + s, "R$", 150, y + 18);
      d.AddLabel("txtValor" + s, "", 160, y + 18, 30).OnGetText = valor;
      d.AddLabel("lblAos" + s, "Aos", 10, y + 26);
      d.AddLabel("txtDia" + s, "", 20, y + 26, 170).OnGetText = dia;
      d.AddLabel("lblPagarei" + s, "pagarei por esta única via de", 10, y + 32);
      d.AddLabel("lblNP" + s, "NOTA PROMISSÓRIA", 75, y + 32);
      d.AddLabel("lblA" + s, "a", 115, y + 32);
      d.AddLabel("txtNome" + s, "", 120, y + 32, 80).OnGetText = titulo("RAZAO_SOCIAL_FORNECEDOR");
      d.AddLabel("lblCnpj" + s, "CNPJ/CPF Nº", 10, y + 38);
      d.AddLabel("txtCnpj" + s, "", 40, y + 38, 60).OnGetText = titulo("CGC_FORNECEDOR");
      d.AddLabel("lblOrdem" + s, "ou à sua ordem, a quantia de", 100, y + 38);
      extensoEmLinhas(d, "txtExtenso" + s, y + 44);
      d.AddLabel("lblMoeda" + s, "em moeda corrente deste País.", 10, y + 50);
      d.AddLabel("lblPagavel" + s, "Pagável em", 10, y + 56);
      // The company's city serves both as the place of payment and, on the next line, as the place
      // of issue.
      d.AddLabel("txtPagavel" + s, "", 35, y + 56, 80).OnGetText = empresa("CIDADE");
      d.AddLabel("txtLocal" + s, "", 10, y + 64, 60).OnGetText = empresa("CIDADE", ", ");
      d.AddLabel("txtEmissao" + s, "", 70, y + 64, 60).OnGetText = titulo("Emissão NP");
      d.AddLabel("lblEmitente" + s, "Emitente", 10, y + 72);
      // The issuer here is the employee held in Q_Entidade, whereas the rural note names the
      // company.
      d.AddLabel("txtEmitente" + s, "", 35, y + 72, 100).OnGetText = entidade("NOME");
      d.AddLabel("lblEmitenteCpf" + s, "CPF/CNPJ", 10, y + 78);
      d.AddLabel("txtEmitenteCpf" + s, "", 35, y + 78, 100).OnGetText = entidade("CPF_CNPJ");
      d.AddLabel("lblEmitenteEndereco" + s, "Endereço", 10, y + 84);
      d.AddLabel("txtEmitenteEndereco" + s, "", 35, y + 84, 100).OnGetText = entidade("ENDERECO");
      d.AddLabel("lblVia" + s, via == 0 ? "1º Via" : "2º Via", 170, y + 100);
      // Added on the second pass only, so its name needs no suffix.
      if (via == 1) d.AddLabel("lblCopia", "Cópia", 185, y + 100);
    }
  }
  {
    // Two copies of 130 each fill the height of 260.
    TReportBand& d = monta(npRural_, "ppReportNPR", "Nota Promissória Rural", 260);
    for (int via = 0; via < 2; ++via) {
      const double y = via * 130;
      const std::string s = std::to_string(via + 1);
      // Only the frame is placed here. SpeedButton25Click finds it by name and gives it the
      // picture.
      TReportItem& logo = d.Add(TItemKind::Image, "imgLogo" + s, 10, y + 2, 30, 15);
      logo.Visible = true;
      d.AddLabel("lblTitulo" + s, "   Nota Promissória Rural ", 45, y + 2);
      d.AddLabel("lblFone" + s, "Fone/Fax", 150, y + 2);
      d.AddLabel("txtFone" + s, "", 170, y + 2, 30).OnGetText = empresa("FAX");
      d.AddLabel("lblEmpresa" + s, "Empresa:", 10, y + 20);
      d.AddLabel("txtEmpresa" + s, "", 30, y + 20, 110).OnGetText = empresa("RAZAO_SOCIAL");
      d.AddLabel("lblVencimento" + s, "Vencimento", 150, y + 20);
      d.AddLabel("txtVencimento" + s, "", 150, y + 25, 50).OnGetText = titulo("Vencimento NP");
      d.AddLabel("lblFilial" + s, "Filial:", 10, y + 25);
      d.AddLabel("txtFilial" + s, "", 30, y + 25, 110).OnGetText = empresa("Filial");
      d.AddLabel("txtEndereco" + s, "", 30, y + 30, 110).OnGetText = empresa("Endereço");
      d.AddLabel("lblSifrao" + s, "R$", 150, y + 32);
      d.AddLabel("txtValor" + s, "", 160, y + 32, 30).OnGetText = valor;
      d.AddLabel("lblInscr" + s, "Inscr. Est.", 10, y + 35);
      d.AddLabel("txtInscr" + s, "", 30, y + 35, 50).OnGetText = empresa("INSCRICAO_ESTADUAL");
      d.AddLabel("lblCnpjEmpresa" + s, "CNPJ", 85, y + 35);
      d.AddLabel("txtCnpjEmpresa" + s, "", 95, y + 35, 50).OnGetText = empresa("CGC");
      d.AddLabel("lblAos" + s, "Aos", 10, y + 42);
      d.AddLabel("txtDia" + s, "", 20, y + 42, 170).OnGetText = dia;
      d.AddLabel("lblPorEsta" + s, "por esta", 10, y + 48);
      d.AddLabel("lblNPR" + s, "NOTA PROMISSÓRIA RURAL,", 28, y + 48);
      d.AddLabel("lblPagaremos" + s, "pagaremos à ", 85, y + 48);
      d.AddLabel("txtNome" + s, "", 110, y + 48, 90).OnGetText = titulo("RAZAO_SOCIAL_FORNECEDOR");
      d.AddLabel("lblCnpj" + s, "CNPJ/CPF Nº ", 10, y + 54);
      d.AddLabel("txtCnpj" + s, "", 35, y + 54, 50).OnGetText = titulo("CGC_FORNECEDOR");
      d.AddLabel("lblPraca" + s, "ou à sua ordem na praça de ", 85, y + 54);
      d.AddLabel("txtPraca" + s, "", 135, y + 54, 50).OnGetText = empresa("CIDADE_UF", ", ");
      d.AddLabel("lblQuantia" + s, "- a quantia de ", 170, y + 54);
      extensoEmLinhas(d, "txtExtenso" + s, y + 60);
      d.AddLabel("lblCompra" + s, "pelo valor da compra que lhe fizemos de", 10, y + 66);
      // Quantity and unit take the same space as txtCabecas below, which also starts at 80.
      // SpeedButton25Click shows one set or the other, so they don't print over each other.
      d.AddLabel("txtQuantidade" + s, "", 80, y + 66, 20).OnGetText = [this](TReportItem&,
                                                                             std::string& t) {
        // Up to three decimals and no trailing zeros: 12.5 prints as 12.5 and 12 as 12.
        t = FormatFloat("0.###", NumeroCampo(Q_ItemNota, "QUANTIDADE_TOTAL"));
      };
      d.AddLabel("txtUnidade" + s, "", 100, y + 66, 10).OnGetText = [this](TReportItem&,
                                                                           std::string& t) {
        // The unit is taken from the first item wherever the cursor stood, so one unit stands for
        // the whole quantity. This moves the cursor of Q_ItemNota.
        Q_ItemNota->First();
        t = Q_ItemNota->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString();
      };
      d.AddLabel("txtCabecas" + s, "", 80, y + 66, 30);
      // Up to 22 characters of reference: two lines at most, inside the margin.
      TReportItem& referente = d.Add(TItemKind::Memo, "txtReferente" + s, 115, y + 66, 82, 10);
      referente.Stretch = true;
      // compra_ref is read at print time, not when the layout is built, so a value set just before
      // the preview still appears. With "bezerros" the line reads "de bezerros conforme Nota(s)
      // Fiscal(is)".
      referente.OnGetText = [this](TReportItem&, std::string& t) {
        t = "de " + compra_ref + " conforme Nota(s) Fiscal(is)";
      };
      d.AddLabel("lblFatura" + s, "Fatura Nº (s)", 10, y + 72);
      d.AddLabel("txtFatura" + s, "", 35, y + 72, 40).OnGetText = titulo("NOTA_ENTRADA");
      d.AddLabel("txtLocal" + s, "", 10, y + 80, 60).OnGetText = empresa("CIDADE", ", ");
      d.AddLabel("txtEmissao" + s, "", 70, y + 80, 60).OnGetText = titulo("Emissão NP");
      d.AddLabel("lblClausula1" + s, "Não tendo sido descontada ou colocada em", 10, y + 90);
      d.AddLabel("lblClausula2" + s, "cobrança em Banco, esta N.P.R. será liquidada", 10, y + 95);
      d.AddLabel("lblClausula3" + s, "em escritório na praça de sua emissão.", 10, y + 100);
      // The company's name stands at the signature place because the company itself is the one
      // promising to pay.
      d.AddLabel("txtAssinatura" + s, "", 120, y + 100, 80).OnGetText = empresa("RAZAO_SOCIAL");
      d.AddLabel("lblVia" + s, via == 0 ? "1º Via" : "2º Via", 170, y + 118);
      if (via == 1) d.AddLabel("lblCopia", "Cópia", 185, y + 118);
    }
  }
}

// Prints the service note. It stops without a preview when there is no payable or no issuer is
// chosen; otherwise it loads issuer and company first, because the callbacks read both while
// printing.
void TF_NotaEntradaDetalhe::SpeedButton24Click(TObject*) {
  if (Q_Titulo_Pagar->IsEmpty()) return;
  auto tipo = AbreQuery(kSqlTipoEntidade, {{"codigo_tipo_entidade", Variant(kTipoFuncionario)}});
  // The search returns the chosen employee's codigo_entidade, the key that kSqlEntidade expects. A
  // null result means nobody was chosen.
  const Variant emitente = F_PesquisaGlobal5->Open(
      kSqlPesquisaEmitente, 1, "", pgWordSearch, 3, 2,
      {{"ID_TIPO_ENTIDADE", tipo->FieldByName("id_tipo_entidade")->AsVariant()}});
  if (emitente.IsNull()) return;
  // Closing, setting the parameter and reopening makes the query run again for this issuer, so the
  // person picked last time doesn't stay on the note.
  Q_Entidade->Close();
  Q_Entidade->ParamByName("codigo_entidade").SetValue(emitente);
  Q_Entidade->Open();
  Q_Empresa->Close();
  // The company comes from the purchase note on the main form, not from the payable.
  Q_Empresa->ParamByName("CODIGO_EMPRESA")
      .SetValue(F_NotaEntrada->MainTable->FieldByName("CODIGO_EMPRESA")->AsVariant());
  Q_Empresa->Open();
  VisualizaRelatorio(*npServico_);
}

// Prints the rural note. The layout is shared between previews, so everything that varies, such as
// visible items, head count and reference, is set again on each click before the preview opens.
void TF_NotaEntradaDetalhe::SpeedButton25Click(TObject*) {
  if (Q_Titulo_Pagar->IsEmpty()) return;
  // Cleared first so that the reference of an earlier print doesn't carry over to this note.
  compra_ref.clear();
  // Comes before the emptiness test below, which chooses the layout from the rows in Q_ItemNota.
  AbreItens();
  Q_Empresa->Close();
  Q_Empresa->ParamByName("CODIGO_EMPRESA")
      .SetValue(F_NotaEntrada->MainTable->FieldByName("CODIGO_EMPRESA")->AsVariant());
  Q_Empresa->Open();
  TReportBand& d = npRural_->DetailBand();
  // Having rows in Q_ItemNota is the whole test: with items the note prints quantity and unit,
  // without them it prints the number of head.
  const bool servico = !Q_ItemNota->IsEmpty();
  std::string cabecas;
  if (!servico) {
    auto q = AbreQuery(
        kSqlCabecas,
        {{"SEQUENCIAL_NOTA_ENTRADA",
          F_NotaEntrada->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsVariant()}});
    // Species rows of 40 and 25, for example, print as "65 Cabeça(s)".
    cabecas = FormatFloat("0", NumeroCampo(q.get(), "QUANTIDADE_CABECAS")) + " Cabeça(s)";
  }
  // Both copies must be switched together. The names are put together from the same prefix and
  // suffix as in MontaPromissorias, so renaming an item there means renaming it here.
  for (const char* via : {"1", "2"}) {
    d.FindItem(std::string("txtQuantidade") + via)->Visible = servico;
    d.FindItem(std::string("txtUnidade") + via)->Visible = servico;
    TReportItem* c = d.FindItem(std::string("txtCabecas") + via);
    // Set in both directions, not just hidden, because the previous click may have left the
    // opposite choice on the report.
    c->Visible = !servico;
    c->Caption = cabecas;
  }
  {
    auto* dialogo =
        make<TF_NotaEntradaDetalheCompraReferente>(this, "F_NotaEntradaDetalheCompraReferente");
    // Frees the dialog when the block ends, even if ShowModal throws.
    ScopeExit libera([dialogo] { dialogo->Free(); });
    // Blocks until the dialog closes, so the preview comes after it. Its result isn't examined:
    // however it is closed, the note goes on to the preview.
    dialogo->ShowModal();
  }
  // The logo is read once for the screen; a company without one prints
  // the note without it.
  if (!logotipo_) {
    // Set before the read, so a failed or empty attempt also counts and isn't repeated on later
    // clicks.
    logotipo_ = true;
    // The logo is optional decoration: an exception while reading or assigning it is dropped, and
    // the note still goes to the preview.
    try {
      if (auto imagem = LogotipoEmpresa())
        for (const char* via : {"1", "2"})
          d.FindItem(std::string("imgLogo") + via)->Picture = *imagem;
    } catch (const std::exception&) {
    }
  }
  // Comes last, since the callbacks take the company, items and reference as they stand when the
  // report is drawn.
  VisualizaRelatorio(*npRural_);
}

}  // namespace vorta
