/*
 * Builds and previews a printed duplicata with two copies on a page. The constructor ties a query
 * to a pipeline and the pipeline to a banded report, then CriaCopia lays out the same form twice,
 * at two heights and with two name suffixes. While printing, a handler loads the current row's
 * logo into both copies. VisualizaDuplicatas drives the whole path: build, open, and preview when
 * there are rows, which come sorted by payer, invoice number and due date. The notes to print must
 * already be listed under key 8 of vorta.clausula_in before the query opens.
 */
#include "finance/receivables/U_Duplicata.h"

#include <string>
#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "frame/U_Preview.h"
#include "platform/db/Fields.h"
#include "platform/report/Bmp.h"

namespace vorta {

namespace {

// A title related to the note itself is a duplicata of its own value; a
// title related only to the note's order stands for the note's whole value.
// The branches never share a row, and the logo is a large object that a
// union must not compare: they are joined without removing duplicates.
constexpr const char* kSqlDuplicata = R"sql(
SELECT e.razao_social empresa,
       e.endereco || ' ' || e.numero endereco_empresa,
       e.bairro bairro_empresa,
       e.cidade || '-' || e.uf || '             ' || 'Fone ' || e.telefone cidade_fone_empresa,
       'Insc. CNPJ: ' || e.cgc || '             ' || 'Insc. Est.: ' || e.inscricao_estadual cnpj_Insc_empresa,
       n.nota_saida numero_fatura, n.valor_total valor_fatura,
       t.numero_titulo numero_duplicata, t.valor valor_duplicata,
       t.data_emissao, t.data_vencimento, t.desconto, t.data_desconto,
       c.razao_social sacado, c.endereco || ' ' || c.numero endereco, c.cidade, c.uf, c.cep,
       VORTA.FORMATA_CNPJ(c.cgc) cnpj, c.inscricao_estadual,
       '**' || VORTA.EXTENSO(t.valor) || '**' valor_extenso,
       n.sequencial_nota_saida, e.logotipo,
       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ' || e.razao_social || '., ou à sua ordem na praça e vencimento acima indicados.' Mensagem,
       t.sequencial_titulo_receber
  FROM VORTA_FIN.TITULO_RECEBER t, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER r, VORTA_FIN.ESPECIE_TITULO s,
       VORTA_MAT.NOTA_SAIDA n, VORTA_FIN.CLIENTE c, VORTA_FIS.EMPRESA e
 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
   AND r.sequencial_nota_saida = n.sequencial_nota_saida
   AND s.sequencial_especie_titulo (+) = t.sequencial_especie_titulo
   AND c.codigo_cliente = t.codigo_cliente
   AND e.codigo_empresa = t.codigo_empresa
   AND t.codigo_empresa IN (SELECT codigo_empresa FROM vorta.empresas_permitidas)
   AND n.sequencial_nota_saida     IN (SELECT numero FROM vorta.clausula_in WHERE chave = 8)
UNION ALL
SELECT e.razao_social empresa,
       e.endereco || ' ' || e.numero endereco_empresa,
       e.bairro bairro_empresa,
       e.cidade || '-' || e.uf || '             ' || 'Fone ' || e.telefone cidade_fone_empresa,
       'Insc. CNPJ: ' || e.cgc || '             ' || 'Insc. Est.: ' || e.inscricao_estadual cnpj_Insc_empresa,
       n.nota_saida numero_fatura, n.valor_total valor_fatura,
       t.numero_titulo numero_duplicata, n.valor_total valor_duplicata,
       t.data_emissao, t.data_vencimento, t.desconto, t.data_desconto,
       c.razao_social sacado, c.endereco || ' ' || c.numero endereco, c.cidade, c.uf, c.cep,
       VORTA.FORMATA_CNPJ(c.cgc) cnpj, c.inscricao_estadual,
       '**' || VORTA.EXTENSO(n.valor_total) || '**' valor_extenso,
       n.sequencial_nota_saida, e.logotipo,
       'Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ' || e.razao_social || '., ou à sua ordem na praça e vencimento acima indicados.' Mensagem,
       t.sequencial_titulo_receber
  FROM VORTA_FIN.TITULO_RECEBER t, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER r, VORTA_FIN.ESPECIE_TITULO s,
       VORTA_MAT.NOTA_SAIDA n, VORTA_FIN.CLIENTE c, VORTA_FIS.EMPRESA e
 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
   AND r.sequencial_pedido = n.sequencial_pedido
   AND r.sequencial_nota_saida IS NULL
   AND s.sequencial_especie_titulo (+) = t.sequencial_especie_titulo
   AND c.codigo_cliente = t.codigo_cliente
   AND e.codigo_empresa = t.codigo_empresa
   AND t.codigo_empresa IN (SELECT codigo_empresa FROM vorta.empresas_permitidas)
   AND n.sequencial_nota_saida     IN (SELECT numero FROM vorta.clausula_in WHERE chave = 8)
 ORDER BY sacado, numero_fatura, data_vencimento
)sql";

// Vertical distance from the first copy to the second. It must exceed the bottom of a copy's
// frame, 1.6 + 134.0 = 135.6, or the copies would overlap; here 4.63 remains between that bottom
// and the second copy's origin.
constexpr double kAlturaCopia = 140.23;

}  // namespace

TDuplicata::TDuplicata(TComponent* owner) : TComponent(owner) {
  SetName("TDuplicata");
  // The query must exist before the pipeline, which is built on a reference to it.
  Q_Duplicata = QueryDaTela(this, "Q_Duplicata", kSqlDuplicata);
  pipeline_ = std::make_unique<TDataSetPipeline>(*Q_Duplicata);
  ppRpDuplicata = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppRpDuplicata;
  r.Name = "ppRpDuplicata";
  r.Title = "Duplicata";
  // The report gets a plain pointer; ownership of the pipeline stays with pipeline_.
  r.DataPipeline = pipeline_.get();
  r.MarginLeft = r.MarginRight = r.MarginTop = r.MarginBottom = 6.35;
  // Has to hold both copies: the second frame ends at 140.23 + 1.6 + 134.0 = 275.83, inside this
  // height. Raising kAlturaCopia or the frame height means checking this sum again.
  r.DetailBand().Height = 278.871;
  // The suffix keeps item names distinct within the one band. The logo handler below looks its
  // images up by the names ending in 1 and 2, so these suffixes and that list must change
  // together.
  CriaCopia(0, "1", "1ª Via");
  CriaCopia(kAlturaCopia, "2", "2ª Via");
  // Each duplicata carries its own company's logo.
  r.DetailBand().BeforePrint = [this] {
    // Starts empty for every row, so a company without a logo clears the picture left by the
    // previous title instead of printing under another company's logo.
    RgbImage logo;
    TField* campo = Q_Duplicata->FieldByName("LOGOTIPO");
    if (!campo->IsNull()) {
      Bytes bytes = campo->AsBytes();
      // The column is decoded as a bitmap, so a logo stored in another image format does not suit
      // this path.
      logo = DecodeBmp(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    }
    // FindItem's result is used without a test: both image names must have been created by
    // CriaCopia.
    for (const char* nome : {"ppDBImageLogo1", "ppDBImageLogo2"})
      ppRpDuplicata->FindItem(nome)->Picture = logo;
  };
}

TDuplicata::~TDuplicata() = default;

// Positions in the body are relative to the top of the copy; the helpers add y to them, so one set
// of coordinates serves both copies. For example, the number at 45.8 lands at 45.8 in the first
// copy and at 186.03 in the second.
void TDuplicata::CriaCopia(double y, const char* sufixo, const char* via) {
  TReportBand& b = ppRpDuplicata->DetailBand();
  const std::string s = sufixo;
  // Takes the top before the left, the reverse of the band's own calls. The item comes back by
  // reference so that a caller can go on to adjust it.
  auto rotulo = [&](const std::string& nome, const std::string& texto, double top, double left,
                    FontSpec fonte = FontSpec{.Size = 10, .Bold = true}) -> TReportItem& {
    TReportItem& it = b.AddLabel(nome + s, texto, left, y + top);
    it.Font = fonte;
    return it;
  };
  // Same order of coordinates as rotulo, with a width added. Returning the reference is what lets
  // the calls below set DisplayFormat on dates and amounts.
  auto campo = [&](const std::string& nome, const std::string& dado, double top, double left,
                   double largura,
                   FontSpec fonte = FontSpec{.Size = 10, .Bold = true}) -> TReportItem& {
    TReportItem& it = b.AddDBText(nome + s, dado, left, y + top, largura);
    it.Font = fonte;
    return it;
  };
  // For texts that may need more than one line: it takes a height as well, and the data field is
  // set by hand because the general Add has no parameter for it.
  auto memo = [&](const std::string& nome, const std::string& dado, double top, double left,
                  double largura, double altura, FontSpec fonte) {
    TReportItem& it = b.Add(TItemKind::DBMemo, nome + s, left, y + top, largura, altura);
    it.DataField = dado;
    it.Font = fonte;
  };
  auto caixa = [&](const std::string& nome, double top, double left, double largura,
                   double altura) {
    b.Add(TItemKind::Shape, nome + s, left, y + top, largura, altura);
  };
  auto linha = [&](const std::string& nome, double top, double left, double largura) {
    b.AddLine(nome + s, left, y + top, largura);
  };

  // The copy's frame and its blocks.
  caixa("ppShapeCopia", 1.6, 0, 196.5, 134.0);
  // The blocks tile the frame with gaps of 0.5. Across, 134.0 + 0.5 + 62.0 gives the full 196.5;
  // down, this row ends at 59.0, the payer block runs from 59.5 to 84.0 and the amount in words
  // from 84.5 to 96.0. Resizing one block means moving its neighbours and the texts inside them.
  caixa("ppShapeValores", 33.0, 0, 134.0, 26.0);
  caixa("ppShapeUsoBanco", 33.0, 134.5, 62.0, 26.0);
  caixa("ppShapeSacado", 59.5, 0, 196.5, 24.5);
  caixa("ppShapeExtenso", 84.5, 0, 196.5, 11.5);

  // Has no data field: the picture is supplied by the band's BeforePrint handler. Its right edge,
  // 2.1 + 51.9 = 54.0, stays clear of the company texts that begin at 61.4.
  b.Add(TItemKind::Image, "ppDBImageLogo" + s, 2.1, y + 3.2, 51.9, 22.0);
  campo("ppDBTextEmpresa", "EMPRESA", 3.4, 61.4, 129.9,
        FontSpec{.Size = 12, .Bold = true, .Italic = true});
  campo("ppDBTextEnderecoEmpresa", "ENDERECO_EMPRESA", 10.1, 61.4, 129.9,
        FontSpec{.Size = 10, .Italic = true});
  campo("ppDBTextCidadeFoneEmpresa", "CIDADE_FONE_EMPRESA", 15.1, 61.4, 129.9,
        FontSpec{.Size = 10, .Italic = true});
  campo("ppDBTextCnpjInscEmpresa", "CNPJ_INSC_EMPRESA", 19.6, 61.4, 129.9,
        FontSpec{.Size = 10, .Italic = true});

  rotulo("ppLabelDataEmissao", "DATA DE EMISSÃO:", 27.0, 61.4);
  campo("ppDBTextDataEmissao", "DATA_EMISSAO", 27.0, 96.3, 30, FontSpec{.Size = 12, .Bold = true})
      .DisplayFormat = "dd/mm/yyyy";

  rotulo("ppLabelFatura", "F A T U R A", 34.1, 14.3);
  rotulo("ppLabelDuplicata", "D U P L I C A T A", 34.1, 54.5);
  rotulo("ppLabelVencimento", "VENCIMENTO", 35.5, 98.7);
  rotulo("ppLabelUsoBanco", "Para uso da Instituição Financeira", 34.1, 136.3, FontSpec{.Size = 8});
  // Separates the block titles from the values and stops at 134.0, where the values block ends, so
  // it does not run into the bank's area.
  linha("ppLineTitulos", 38.8, 0, 134.0);

  rotulo("ppLabelValorFatura", "Valor R$", 39.7, 1.6, FontSpec{.Size = 8});
  rotulo("ppLabelNumeroFatura", "Número", 39.7, 24.3, FontSpec{.Size = 8});
  rotulo("ppLabelValorDuplicata", "Valor R$", 39.7, 46.8, FontSpec{.Size = 8});
  rotulo("ppLabelOrdem", "N° Ordem", 39.7, 69.3, FontSpec{.Size = 8});
  // The invoice value is the note's total, whichever way the title was related to the note.
  campo("ppDBTextValorFatura", "VALOR_FATURA", 45.8, 1.6, 22).DisplayFormat = "#,##0.00";
  campo("ppDBTextNumeroFatura", "NUMERO_FATURA", 45.8, 24.3, 22);
  // Depends on the branch of the query that gave the row. With a note of 300.00 and a title of
  // 100.00, a title related to the note prints 100.00 here, while one related only through the
  // order prints 300.00, equal to the invoice value. The amount in words follows the same choice.
  campo("ppDBTextValorDuplicata", "VALOR_DUPLICATA", 45.8, 46.8, 22).DisplayFormat = "#,##0.00";
  campo("ppDBTextNumeroDuplicata", "NUMERO_DUPLICATA", 45.8, 69.3, 22);
  campo("ppDBTextVencimento", "DATA_VENCIMENTO", 45.8, 92.1, 40, FontSpec{.Size = 11, .Bold = true})
      .DisplayFormat = "dd/mm/yyyy";

  rotulo("ppLabelDesconto", "Desconto de ", 53.7, 1.9, FontSpec{.Size = 9});
  // Discount and its limit date are read straight from the title; the two labels around them stay
  // printed even when the title has neither.
  campo("ppDBTextDesconto", "DESCONTO", 53.7, 23.5, 50).DisplayFormat = "#,##0.00";
  rotulo("ppLabelAte", "até", 53.7, 78.3, FontSpec{.Size = 9});
  campo("ppDBTextDataDesconto", "DATA_DESCONTO", 53.7, 83.6, 40).DisplayFormat = "dd/mm/yyyy";

  rotulo("ppLabelSacado", "Nome Sacado:", 59.8, 1.6, FontSpec{.Size = 9});
  campo("ppDBTextSacado", "SACADO", 59.8, 27.3, 160);
  rotulo("ppLabelEndereco", "Endereço:", 64.6, 1.6, FontSpec{.Size = 9});
  campo("ppDBTextEndereco", "ENDERECO", 64.6, 27.3, 160);
  rotulo("ppLabelMunicipio", "Município:", 69.3, 1.6, FontSpec{.Size = 9});
  campo("ppDBTextCidade", "CIDADE", 69.3, 27.3, 80);
  rotulo("ppLabelEstado", "Estado:", 69.3, 110.0, FontSpec{.Size = 9});
  campo("ppDBTextUf", "UF", 69.3, 124.0, 10);
  rotulo("ppLabelCep", "Cep:", 69.3, 140.0, FontSpec{.Size = 9});
  campo("ppDBTextCep", "CEP", 69.3, 150.0, 30);
  rotulo("ppLabelPraca", "Praça Pagto.:", 74.0, 1.6, FontSpec{.Size = 9});
  // The place of payment is the payer's city: it reads the same column as the municipality above,
  // under another item name.
  campo("ppDBTextPraca", "CIDADE", 74.0, 27.3, 80);
  rotulo("ppLabelCnpj", "Insc. CNPJ N°:", 78.8, 1.6, FontSpec{.Size = 9});
  campo("ppDBTextCnpj", "CNPJ", 78.8, 27.3, 60);
  rotulo("ppLabelInscricao", "Inscr. Est. N°:", 78.8, 110.0, FontSpec{.Size = 9});
  campo("ppDBTextInscricao", "INSCRICAO_ESTADUAL", 78.8, 136.0, 50);

  rotulo("ppLabelValorPor", "VALOR POR", 85.2, 6.6);
  rotulo("ppLabelExtenso", "EXTENSO", 89.5, 6.6);
  // Ends at 85.2 + 10.0 = 95.2, just inside the box that closes at 96.0; a larger font or a longer
  // amount has only this height to fit in.
  memo("ppDBMemoExtenso", "VALOR_EXTENSO", 85.2, 36.5, 157.7, 10.0,
       FontSpec{.Size = 10, .Bold = true});
  // Sits between the box ending at 96.0 and the acceptance date line at 109.3; its own end is
  // 107.1, so there is little room for growth. The text comes ready from the query, with the
  // company's name in it.
  memo("ppDBMemoMensagem", "MENSAGEM", 97.1, 1.6, 193.9, 10.0, FontSpec{.Size = 9});

  rotulo("ppLabelEm", "Em ______/_______/_______", 109.3, 4.0, FontSpec{.Size = 9});
  rotulo("ppLabelDataAceite", "Data do Aceite", 114.0, 4.0, FontSpec{.Size = 8});
  linha("ppLineSacado", 113.0, 100.0, 90.0);
  rotulo("ppLabelAssinaturaSacado", "Assinatura do Sacado", 114.0, 110.1, FontSpec{.Size = 8});
  // The company appears a second time, as the issuer above its signature line, hence a separate
  // item name for the same field.
  campo("ppDBTextEmpresaAssinatura", "EMPRESA", 118.8, 2.1, 110,
        FontSpec{.Size = 12, .Bold = true});
  linha("ppLineEmitente", 125.0, 20.0, 60.0);
  rotulo("ppLabelAssinaturaEmitente", "Assinatura do emitente", 125.7, 27.3, FontSpec{.Size = 8});
  // The only text that differs between the copies, set low in the right corner and still above the
  // frame's bottom at 135.6.
  rotulo("ppLabelVia", via, 130.5, 185.0, FontSpec{.Size = 6, .Bold = true});
}

void VisualizaDuplicatas() {
  // A local object without an owner: the query, pipeline and report are destroyed on return, so
  // the preview must be finished with them by then.
  TDuplicata duplicata(nullptr);
  duplicata.Q_Duplicata->Close();
  duplicata.Q_Duplicata->Open();
  // An empty result ends quietly, with no preview and no message.
  if (!duplicata.Q_Duplicata->IsEmpty()) VisualizaRelatorio(*duplicata.ppRpDuplicata);
}

}  // namespace vorta
