/*
 * Sets up the Pirulan page and supplies the steps that differ from form to form, while
 * TImpressaoNotaSaidaTavessa runs the job and the paging. The entry point builds the table of
 * positions once, makes a printing object for the run and calls ExecutaTavessa, which works
 * through the overrides below. The row methods print at linha_, the current body line, and
 * paginas_ tells other steps whether the note runs over several pages.
 */
#include "layouts/notas_saida/U_Impressao_Nota_Saida_Pirulan.h"

#include <string>

#include "frame/RotinasSessao.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/notas_saida/ImpressaoNotaSaidaTavessa.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

TFormularioTavessa FormularioPirulan() {
  TFormularioTavessa t;
  TFormularioNotaSaida& p = t.pagina;
  // 96 lines at eight to the inch make a sheet of 12 inches.
  p.linhas = 96;
  p.colunas = 175;
  p.lpp = Oito;
  p.fonte = S20cpp;
  p.spooler = true;
  t.portaPorFaturamento = false;
  t.linhaFaturas = 25;
  t.slots = {{90, 52}, {149, 120}};
  t.linhaItens = 31;
  t.linhasPagina = 20;
  t.base = {60, 3};
  t.icms = {60, 40};
  t.produtos = {60, 145};
  t.frete = {63, 3};
  t.despesas = {63, 40};
  t.ipi = {63, 110};
  t.total = {63, 145};
  t.transportadora = {67, 2};
  t.tipoFrete = {67, 89};
  t.placa = {67, 105};
  t.documento = {67, 135};
  t.endereco = {69, 2};
  t.cidade = {69, 75};
  t.uf = {69, 124};
  t.inscricao = {69, 135};
  t.volumes = {72, 6};
  t.especie = {72, 30};
  t.marca = {72, 50};
  t.pesoBruto = {72, 90};
  t.pesoLiquido = {72, 150};
  // Each entry is a line, a column and a number of asterisks. They strike out the boxes on a page
  // whose note continues, so a box that moves needs its entry moved too.
  for (int linha : {60, 63})
    for (int c : {3, 40, 77, 115, 145}) t.estrelas.push_back({linha, c, 10});
  t.estrelas.insert(t.estrelas.end(), {{67, 3, 20},
                                       {67, 89, 2},
                                       {67, 105, 10},
                                       {67, 124, 2},
                                       {67, 135, 10},
                                       {69, 3, 20},
                                       {69, 75, 20},
                                       {69, 124, 2},
                                       {69, 135, 10},
                                       {72, 3, 2}});
  for (int c : {30, 45, 75, 105, 150}) t.estrelas.push_back({72, c, 10});
  t.folha = {89, 153};
  t.palavraFolha = false;
  return t;
}

class TImpressaoPirulan : public TImpressaoNotaSaidaTavessa {
 public:
  using TImpressaoNotaSaidaTavessa::TImpressaoNotaSaidaTavessa;

 private:
  TQuery* ConsultaItens() const override { return Form().Q_Item_Nota_Geral; }

  // The page flag is ignored, so the exit time stands on later pages as well.
  void ImprimeCabecalho(bool) override {
    TRDprint& rd = Impressora();
    rd.Imp(4, 110, "XX");
    rd.Imp(4, 155, FormatFloat("000000", Form().numero_nota_inicial));
    rd.Imp(11, 2, Texto("DESCRICAO_NATUREZA_OPERACAO").substr(0, 40));
    const std::string cfop = Trim(Texto("CODIGO_NATUREZA_OPERACAO"));
    // A code of 5101 prints as 5.101. The empty code is tested first because substr(1) on an empty
    // string throws.
    rd.Imp(11, 62, cfop.empty() ? "" : cfop.substr(0, 1) + "." + cfop.substr(1, 15));
    // A client's name, address, district or town as long as the register
    // keeps them ends a blank before the next field of its line.
    ImpCamposLinha(
        rd,
        {{{15, 2}, Texto("NOME_CLIENTE")},
         {{15, 110}, FormataDocumentoCliente()},
         {{15, 151}, Texto("DATA_EMISSAO")},
         {{17, 2}, Texto("ENDERECO_CLIENTE")},
         {{17, 90}, Texto("BAIRRO_CLIENTE")},
         {{17, 130}, Texto("CEP_CLIENTE")},
         {{17, 151}, Texto("DATA_SAIDA")},
         {{20, 2}, Texto("CIDADE_CLIENTE")},
         {{20, 75}, Texto("FONE_CLIENTE")},
         {{20, 103}, Texto("UF_CLIENTE")},
         {{20, 115}, Texto("TIPO_PESSOA") == "E" ? "ISENTO" : Texto("INSCRICAO_ESTADUAL_CLIENTE")},
         {{20, 152}, FormatDateTime("hh:nn:ss", DataHoraServidor())}});
  }

  // Weight and quantity both print, whatever the unit.
  void ImprimeProdutoTavessa(TQuery& item) override {
    TRDprint& rd = Impressora();
    auto numero = [&](const char* c) { return item.FieldByName(c)->AsFloat(); };
    auto texto = [&](const char* c) { return item.FieldByName(c)->AsString(); };
    auto imp = [&](int coluna, const std::string& t) { rd.Imp(linha_, coluna, t); };
    imp(1, RetRec(FormatFloat("#####", numero("CODIGO_PRODUTO")), 5));
    imp(11, texto("DESCRICAO").substr(0, 27));
    imp(69, RetRec(FormatFloat("##,###.000", numero("PESO_LIQUIDO")), 12));
    imp(87, texto("CODIGO_CLASSIFICACAO").substr(0, 4));
    imp(93, texto("CODIGO_SITUACAO_TRIBUTARIA"));
    imp(100, texto("CODIGO_UNIDADE_MEDIDA").substr(0, 3));
    imp(103, RetRec(FormatFloat("##,###.000", numero("QUANTIDADE")), 12));
    imp(122, Valor(numero("VALOR_UNITARIO"), 9));
    imp(145, Valor(numero("TOTAL_ITEM")));
    // The rate stays blank while the client's SUFRAMA registration holds.
    if (!suframa_) imp(160, RetRec(FormatFloat("#0", numero("ALIQUOTA_ICMS")), 2));
  }

  // A row with a body observation is finished in the first branch, flattened to one line, with its
  // SUFRAMA relief if there is one. Any other row prints its description, from column 11 for the
  // seal (TIPO 3) and from column 2 otherwise, with an amount only above zero.
  void ImprimeTextoItem(TQuery& item) override {
    TRDprint& rd = Impressora();
    const double total = item.FieldByName("TOTAL_ITEM")->AsFloat();
    if (!item.FieldByName("OBSERVACAO_CORPO")->IsNull()) {
      rd.ImpF(linha_, 2, TextoEmUmaLinha(item.FieldByName("OBSERVACAO_CORPO")->AsString()),
              {comp20});
      const double desconto = item.FieldByName("DESCONTO_SUFRAMA")->AsFloat();
      if (desconto != 0) rd.Imp(linha_, 65, Valor(desconto));
      return;
    }
    const bool lacre = item.FieldByName("TIPO")->AsFloat() == 3;
    if (lacre && !LacreDaCarga()) return;
    rd.Imp(linha_, lacre ? 11 : 2, item.FieldByName("DESCRICAO")->AsString().substr(0, 40));
    if (total > 0) rd.Imp(linha_, 65, Valor(total));
  }

  // A single-page note reads the company parameters as they stand.
  void AbreParametros() override {
    TQuery* parametros = Form().Q_Parametros;
    // A note of several pages closes the query so that it is opened again for the session's
    // company; otherwise it is opened only if found closed.
    if (paginas_ > 1) parametros->Close();
    if (parametros->Active()) return;
    parametros->ParamByName("CODIGO_EMPRESA").SetValue(EmpresaAtual());
    parametros->Open();
  }

  void ImprimeClassificacoes() override {
    TClassificacoesFiscais c;
    c.tag = "/*PRG#6197*/";
    // Codes start on the line after the base: 77 on a note of one page, 78 on a longer one.
    c.base = paginas_ > 1 ? 77 : 76;
    c.colunas[0] = 2;
    c.porLinha = 1;
    ImprimeClassificacoesFiscais(c);
  }

  void ImprimeCanhoto() override {
    TRDprint& rd = Impressora();
    rd.Imp(90, 80, Texto("NOME_FANTAZIA"));
    rd.Imp(90, 132, Texto("PLACA_VEICULO"));
    // Padded to six digits as in the header: 5000 prints as 005000.
    rd.Imp(90, 151, FormatFloat("000000", Form().numero_nota_inicial));
  }
};

}  // namespace

void Impressao_Nota_Saida_Pirulan(TF_Nota_Faturada** Form) {
  static const TFormularioTavessa formulario = FormularioPirulan();
  TImpressaoPirulan(Form, formulario).ExecutaTavessa();
}

}  // namespace vorta
